#pragma once
// The screenshot tour: every window shown is pictured once into DIR/<class>.png, its tour actions
// run, and it counts as closed. Boxes are printed and answered OK or "Нет", so nothing is changed
// that later windows need.
#include <QSet>
#include <QString>

#include "qt_ui.h"

class TourUi : public QtUi {
public:
    explicit TourUi(QString dir) : dir_(std::move(dir)) {}
    ~TourUi() override;
    void message(const QString& text, const QString& caption, Icon icon) override;
    bool ask(const QString& text, const QString& caption, Icon icon) override;
    void showModal(Form& form) override;
    void busy(bool) override {}
    void progress(int, int) override {}

    // Pictures a window's view into DIR/<name>.png.
    void snapshot(Form& form, const QString& name);
    // The tour running now (for tour actions that want an extra picture), or nullptr.
    static TourUi* current();
    // The folder the pictures go to (exports and PDFs of the tour go there too).
    const QString& dir() const { return dir_; }

private:
    QString dir_;
    QSet<QString> pictured_, touring_;
};
