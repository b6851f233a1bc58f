/*
 * Builds the transfer window's card: read-only boxes show the source warehouse and both balances,
 * a key box picks the target from the window's Stock list, and a number box takes the quantity.
 * load copies the window's fields into the boxes, and store copies the target and quantity back.
 * Picking a target and pressing save each run a window handler through command. After a save, or
 * when the view is shown, applyFocus moves the focus to the box the window asked for and then
 * clears that request.
 */
#include "shipping/transfer_view.h"

#include <QGroupBox>

TForm73View::TForm73View(TForm73& logic, QWidget* parent)
    : CardView(logic, QStringLiteral(" "), QStringLiteral("Отмена"), parent), f_(logic) {
    // The fields layout sits inside a group box; load sets its title to the window's group
    // caption.
    group = qobject_cast<QGroupBox*>(fields->parentWidget());
    auto shown = [this] {
        auto* box = new QLineEdit(this);
        box->setReadOnly(true);
        // NoFocus keeps tabbing and clicks off the display-only boxes.
        box->setFocusPolicy(Qt::NoFocus);
        return box;
    };
    sourceWarehouseBox = shown();
    sourceWarehouseBox->setMinimumWidth(300);
    sourceBalanceBox = shown();
    targetBox = new KeyBox(logic.Stock, QStringLiteral("s_caption"), KeyBox::TrimmedTexts, this);
    targetBalanceBox = shown();
    quantityBox = new NumberBox(this, true);
    for (QLineEdit* box : {sourceBalanceBox, targetBalanceBox, static_cast<QLineEdit*>(quantityBox)}) {
        box->setMaximumWidth(120);
        box->setAlignment(Qt::AlignRight);
    }
    fields->addRow(QStringLiteral("Склад списания:"), sourceWarehouseBox);
    fields->addRow(QStringLiteral("Кол-во на складе:"), sourceBalanceBox);
    fields->addRow(QStringLiteral("Склад прихода:"), targetBox);
    fields->addRow(QStringLiteral("Кол-во на складе:"), targetBalanceBox);
    fields->addRow(QStringLiteral("Кол-во для перемещения:"), quantityBox);
    connect(targetBox, &QComboBox::activated, this, [this] { command([this] { f_.onTargetCloseUp(); }); });
    connect(saveButton, &QPushButton::clicked, this, [this] {
        command([this] { f_.onSave(); });
        // The focus is applied only while the window is still visible; a save that hid it leaves
        // the focus alone.
        if (isVisible()) applyFocus();
    });
    fixBorder();
}

void TForm73View::applyFocus() {
    QWidget* target = f_.focus == TForm73::Box::Target ? static_cast<QWidget*>(targetBox)
                      : f_.focus == TForm73::Box::Quantity ? static_cast<QWidget*>(quantityBox)
                                                           : nullptr;
    // The request is cleared before use, so a later show moves the focus only if the window sets
    // it again.
    f_.focus = TForm73::Box::None;
    if (!target) return;
    target->setFocus();
    if (target == quantityBox) quantityBox->selectAll();
}

void TForm73View::load() {
    CardView::load();
    group->setTitle(f_.groupCaption);
    sourceWarehouseBox->setText(f_.sourceWarehouse);
    sourceBalanceBox->setText(f_.sourceBalance);
    targetBox->setKey(f_.target);
    targetBalanceBox->setText(f_.targetBalance);
    quantityBox->setText(f_.quantity);
}

void TForm73View::store() {
    f_.target = targetBox->key();
    f_.quantity = quantityBox->text();
}

void TForm73View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    applyFocus();
}
