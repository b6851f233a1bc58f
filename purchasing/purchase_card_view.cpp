/*
 * Lays out the purchase request card and ties it to TForm61. load copies the logic's names and
 * delivery date into the widgets, store copies the picked date back, and the chooser buttons and
 * the save button run the logic's handlers through command. After a save and whenever the card is
 * shown, the box named in the logic's focus field takes the focus once.
 */
#include "purchasing/purchase_card_view.h"

#include "requests/request_card_view.h"

TForm61View::TForm61View(TForm61& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Заявка на закупку"), QStringLiteral("Отмена"), parent), f_(logic) {
    person = chooserBox(this, 320);
    delivery = datePicker(this);
    supplier = chooserBox(this, 320);
    addLabelledRow(fields, QStringLiteral("Исполнитель:"), person);
    addLabelledRow(fields, QStringLiteral("Дата поставки:"), delivery);
    addLabelledRow(fields, QStringLiteral("Контрагент:"), supplier);
    connect(person, &ChooserBox::chooseRequested, this, [this] { command([this] { f_.onChoosePerson(); }); });
    connect(supplier, &ChooserBox::chooseRequested, this, [this] { command([this] { f_.onChooseSupplier(); }); });
    connect(saveButton, &QPushButton::clicked, this, [this] {
        command([this] { f_.onSave(); });
        applyFocus();
    });
    fixBorder();
}

void TForm61View::load() {
    CardView::load();
    person->setText(f_.personName);
    supplier->setText(f_.supplierName);
    // A null or invalid date leaves the picker showing what it showed before.
    if (f_.deliveryDate.isValid()) delivery->setDate(f_.deliveryDate);
}

void TForm61View::store() { f_.deliveryDate = delivery->date(); }

void TForm61View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    applyFocus();
}

void TForm61View::applyFocus() {
    QWidget* target = nullptr;
    switch (f_.focus) {
    case TForm61::Box::None: return;
    case TForm61::Box::Person: target = person; break;
    case TForm61::Box::Supplier: target = supplier; break;
    }
    // Resetting to None before focusing keeps a later show or save from moving the focus again.
    f_.focus = TForm61::Box::None;
    focusBox(target);
}
