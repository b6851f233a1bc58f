/*
 * Implements the interactive Ui with Qt widgets: message and ask both build a modal QMessageBox
 * through showBox, placed over parentWindow(). Form views come from entries registered by class
 * name and are cached per Form object, so showModal reloads and executes the same view each time.
 * busy keeps a nesting count so only the outermost pair sets and restores the wait cursor, and
 * message lifts that cursor while its box is open.
 */
#include "qt_ui.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

bool yesIsDefault(Icon icon) { return icon == Icon::Question || icon == Icon::Information; }

bool showBox(QWidget* parent, const QString& text, const QString& caption, Icon icon, bool question) {
    QMessageBox box(boxIcon(icon), caption, text, QMessageBox::NoButton, parent);
    if (!question) {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
        return true;
    }
    QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
    box.setDefaultButton(yesIsDefault(icon) ? yes : no);
    // Escape and closing the box both choose Нет, so dismissing a question returns false.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

QWidget* QtUi::parentWindow() const {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return QApplication::activeWindow();
}

void QtUi::message(const QString& text, const QString& caption, Icon icon) {
    // The box is shown with the normal cursor and the wait cursor is put back after, so the
    // override stack still matches busyDepth_.
    const bool wasBusy = busyDepth_ > 0;
    if (wasBusy) QApplication::restoreOverrideCursor();
    showBox(parentWindow(), text, caption, icon, false);
    if (wasBusy) QApplication::setOverrideCursor(Qt::WaitCursor);
}

bool QtUi::ask(const QString& text, const QString& caption, Icon icon) {
    return showBox(parentWindow(), text, caption, icon, true);
}

const ViewEntry* QtUi::entry(const Form& form) const {
    auto it = entries_.constFind(QString::fromLatin1(form.className()));
    return it == entries_.constEnd() ? nullptr : &*it;
}

FormView* QtUi::view(Form& form) {
    // Views are cached by the Form's address, so each Form object gets one view; a form with no
    // entry is not cached.
    auto it = views_.find(&form);
    if (it != views_.end()) return it->second;
    const ViewEntry* e = entry(form);
    if (!e) return nullptr;
    FormView* v = e->create(form);
    views_[&form] = v;
    return v;
}

void QtUi::showModal(Form& form) {
    FormView* v = view(form);
    if (!v) {
        message(QStringLiteral("Окно %1 ещё не готово.").arg(QString::fromLatin1(form.className())),
                QStringLiteral("Ошибка"), Icon::Error);
        return;
    }
    v->load();
    v->exec();
}

void QtUi::busy(bool on) {
    if (on) {
        // Nested calls stack: busy(true) twice then busy(false) once leaves depth 1 and the wait
        // cursor on; an extra busy(false) at 0 is ignored.
        if (busyDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        if (--busyDepth_ == 0) QApplication::restoreOverrideCursor();
    }
}

void QtUi::progress(int, int) { processEvents(); }

// User input is held back, so clicks during a long job are not handled mid-job.
void QtUi::processEvents() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
