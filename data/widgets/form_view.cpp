/*
 * Ties a QDialog to its Form. load copies the logic into the widgets and store copies the widgets
 * back. command wraps one action: store, the run through the form's runner, then load, and after
 * that either closing the window or focusing a box named by the logic.
 */
#include "form_view.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <utility>

FormView::FormView(Form& f, QWidget* parent) : QDialog(parent), logic(f) {
    setObjectName(QString::fromLatin1(f.className()));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    if (!QApplication::windowIcon().isNull()) setWindowIcon(QApplication::windowIcon());
}

void FormView::fixBorder() {
    if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
    else setFixedSize(size());
}

void FormView::load() { setWindowTitle(logic.Caption); }

void FormView::command(const std::function<void()>& fn) {
    store();
    logic.boxToFix.clear();
    logic.forms.run(fn);
    // std::exchange reads boxToFix and empties it in one step, so the caption cannot carry over
    // into the next command.
    const QString fix = std::exchange(logic.boxToFix, QString());
    // On a close request load still runs once before accept, so the widgets show the final state
    // of the logic.
    if (logic.takeCloseRequest()) {
        load();
        accept();
        return;
    }
    load();
    if (!fix.isEmpty()) focusLabelled(fix);
}

void FormView::focusLabelled(const QString& caption) {
    auto bare = [](QString text) {
        // "&Сумма:" becomes "Сумма"; caption and label text are stripped the same way, so they
        // match whether or not either has a mnemonic or a colon.
        text = text.remove(QLatin1Char('&')).trimmed();
        if (text.endsWith(QLatin1Char(':'))) text.chop(1);
        return text;
    };
    const QString wanted = bare(caption);
    for (QLabel* label : findChildren<QLabel*>()) {
        QWidget* box = label->buddy();
        // Only the first matching label with an enabled buddy takes effect; with none, the focus
        // stays where it is.
        if (bare(label->text()) != wanted || !box || !box->isEnabled()) continue;
        box->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
        return;
    }
}

void FormView::showEvent(QShowEvent* event) {
    load();
    QDialog::showEvent(event);
}
