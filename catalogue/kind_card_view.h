#pragma once
#include <QLineEdit>

#include "catalogue/kind_card.h"
#include "catalogue/view_parts.h"
#include "data/widgets/form_view.h"

class TForm29View : public FormView {
    Q_OBJECT
public:
    explicit TForm29View(TForm29& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

protected:
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TForm29& f_;
    QLineEdit* name_;
    KeyBox* department_;
};
