/*
 * Binds the quantity window: a number box, and a store picker over the form's stock keyed by
 * id_stock. load and store copy the quantity text and the chosen key between the boxes and the
 * form. Записать runs onSave, and after a refusal it moves focus to where the form asked.
 */
#include "shipping/shipment_quantity_view.h"

#include <QGroupBox>

TForm71View::TForm71View(TForm71& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Заявка на отгрузку №"), QStringLiteral("Отмена"), parent), f_(logic) {
    group = qobject_cast<QGroupBox*>(fields->parentWidget());
    quantityBox = new NumberBox(this);
    quantityBox->setMaximumWidth(120);
    storeBox = new KeyBox(logic.stock, QStringLiteral("s_full_caption"), KeyBox::NoOptions, this);
    storeBox->setKeyField(QStringLiteral("id_stock"));
    storeBox->setMinimumWidth(460);
    fields->addRow(QStringLiteral("Количество:"), quantityBox);
    fields->addRow(QStringLiteral("Склад отгрузки ГП:"), storeBox);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        command([this] { f_.onSave(); });
        // A successful save closes the window, so focus moves only after a refusal.
        if (isVisible()) applyFocus();
    });
    fixBorder();
}

void TForm71View::applyFocus() {
    // Only Box::Store sends focus to the store picker; anything else, None included, goes to the
    // quantity box with its text selected. The request is cleared once used.
    QWidget* target = f_.focus == TForm71::Box::Store ? static_cast<QWidget*>(storeBox) : quantityBox;
    f_.focus = TForm71::Box::None;
    target->setFocus();
    if (target == quantityBox) quantityBox->selectAll();
}

void TForm71View::load() {
    CardView::load();
    group->setTitle(f_.groupCaption);
    quantityBox->setText(f_.quantity);
    storeBox->setKey(f_.store);
}

void TForm71View::store() {
    f_.quantity = quantityBox->text();
    f_.store = storeBox->key();
}

void TForm71View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    applyFocus();
}
