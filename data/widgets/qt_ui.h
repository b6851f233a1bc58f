#pragma once
// The Ui of the running program: message boxes and the views of the windows, created once each.
#include <QHash>
#include <QString>
#include <functional>
#include <map>

#include "form_view.h"
#include "ui.h"

class QWidget;

struct ViewEntry {
    std::function<FormView*(Form&)> create;
    // What the screenshot tour does inside the window after taking its picture (open its cards...).
    std::function<void(Form&)> tour;
};

class QtUi : public Ui {
public:
    void message(const QString& text, const QString& caption, Icon icon) override;
    bool ask(const QString& text, const QString& caption, Icon icon) override;
    void showModal(Form& form) override;
    void busy(bool on) override;
    void progress(int position, int maximum) override;
    void processEvents() override;

    template <class F, class V>
    void registerView(std::function<void(F&)> tour = {}) {
        ViewEntry e;
        e.create = [](Form& f) { return new V(static_cast<F&>(f)); };
        if (tour) e.tour = [tour](Form& f) { tour(static_cast<F&>(f)); };
        entries_[QString::fromLatin1(F::staticClassName())] = e;
    }
    // The view of a window, created on first use.
    FormView* view(Form& form);
    const ViewEntry* entry(const Form& form) const;

    // The window boxes are shown over (the active modal window, or the main window).
    QWidget* parentWindow() const;

private:
    QHash<QString, ViewEntry> entries_;
    std::map<Form*, FormView*> views_;
    int busyDepth_ = 0;
};

// Enter answers "Да" to an ordinary question, but "Нет" to a warning or error question (those ask
// before something that cannot be taken back, such as emptying the database).
bool yesIsDefault(Icon icon);
// Shows a box with the given buttons in Russian; true for "Да".
bool showBox(QWidget* parent, const QString& text, const QString& caption, Icon icon, bool question);
