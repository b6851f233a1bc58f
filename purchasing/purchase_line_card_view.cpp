/*
 * Builds the new-line card's widgets and mirrors TForm63. load fills the group title, material,
 * unit label and both number boxes from the logic, and store copies the typed quantity and price
 * back. The chooser and save buttons run the logic through command. The box named in focus gets
 * the focus after a save and when the card is shown, and focus is then reset.
 */
#include "purchasing/purchase_line_card_view.h"

#include <QHBoxLayout>

TForm63View::TForm63View(TForm63& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Заявка на закупку № "), QStringLiteral("Отмена"), parent), f_(logic) {
    // load writes the request caption into the title of the group box that holds the fields
    // layout.
    group_ = qobject_cast<QGroupBox*>(fields->parentWidget());
    material = chooserBox(this, 340);
    quantity = new NumberBox(this, true);
    unit = new QLabel(this);
    unit->setMinimumWidth(50);
    // The unit label sits to the right of the quantity box, which takes any spare width.
    auto* quantityRow = new QHBoxLayout;
    quantityRow->addWidget(quantity, 1);
    quantityRow->addWidget(unit);
    price = new NumberBox(this, true);
    addLabelledRow(fields, QStringLiteral("МТР:"), material);
    addLabelledRow(fields, QStringLiteral("Количество:"), quantity, quantityRow);
    addLabelledRow(fields, QStringLiteral("Цена:"), price);
    connect(material, &ChooserBox::chooseRequested, this, [this] { command([this] { f_.onChooseMaterial(); }); });
    connect(saveButton, &QPushButton::clicked, this, [this] {
        command([this] { f_.onSave(); });
        applyFocus();
    });
    fixBorder();
}

void TForm63View::load() {
    CardView::load();
    group_->setTitle(f_.groupCaption);
    material->setText(f_.materialName);
    unit->setText(f_.unitLabel);
    quantity->setText(f_.quantity);
    price->setText(f_.price);
}

void TForm63View::store() {
    f_.quantity = quantity->text();
    f_.price = price->text();
}

void TForm63View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    applyFocus();
}

void TForm63View::applyFocus() {
    QWidget* target = nullptr;
    switch (f_.focus) {
    case TForm63::Box::None: return;
    case TForm63::Box::Material: target = material; break;
    case TForm63::Box::Quantity: target = quantity; break;
    case TForm63::Box::Price: target = price; break;
    }
    f_.focus = TForm63::Box::None;
    focusBox(target);
}
