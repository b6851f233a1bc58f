#pragma once
// The toolkit's named styles as the program's visual themes.
#include "app/settings.h"

class QtThemes : public Themes {
public:
    QStringList available() const override;
    bool apply(const QString& name) override;
    QString active() const override;

private:
    QString active_;
};
