#include "form_view.h"

#include <QApplication>
#include <QIcon>
#include <QLayout>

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
    logic.forms.run(fn);
    if (logic.takeCloseRequest()) {
        load();
        accept();
        return;
    }
    load();
}

void FormView::showEvent(QShowEvent* event) {
    load();
    QDialog::showEvent(event);
}
