/*
 * ChooserBox pairs a read-only line edit with a "..." button. A click on the edit (caught by the
 * event filter) or on the button emits chooseRequested, and the focus proxy sends keyboard focus
 * to the button.
 */
#include "stock/chooser_box.h"

#include <QEvent>
#include <QHBoxLayout>

ChooserBox::ChooserBox(QWidget* parent) : QWidget(parent) {
    edit = new QLineEdit(this);
    edit->setReadOnly(true);
    edit->installEventFilter(this);
    button = new QPushButton(QStringLiteral("..."), this);
    button->setFixedWidth(28);
    button->setAutoDefault(false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // With stretch factor 1 the edit takes all the width the fixed 28-pixel button leaves.
    row->addWidget(edit, 1);
    row->addWidget(button);
    setFocusProxy(button);
    connect(button, &QPushButton::clicked, this, &ChooserBox::chooseRequested);
}

bool ChooserBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit && event->type() == QEvent::MouseButtonPress && isEnabled()) {
        emit chooseRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A null or disabled target is ignored.
void focusBox(QWidget* target) {
    if (!target || !target->isEnabled()) return;
    target->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
}
