/*
 * Lays out the new-line card: a product chooser with its unit beside it, number boxes for quantity
 * and price, a colour drop-down over the logic's ral query and a cost label. Values move between
 * these widgets and TForm44 on load and store.
 */
#include "requests/request_line_card_view.h"

#include <QHBoxLayout>

TForm44View::TForm44View(TForm44& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Заявка в производство № "), QStringLiteral("Отмена"), parent), f_(logic) {
    // The group box title is replaced on every load by groupCaption, which carries the request
    // number.
    group_ = qobject_cast<QGroupBox*>(fields->parentWidget());
    product = chooserBox(this, 320);
    unit = new QLabel(this);
    unit->setMinimumWidth(50);
    auto* productRow = new QHBoxLayout;
    productRow->addWidget(product, 1);
    productRow->addWidget(unit);
    quantity = new NumberBox(this, true);
    // Lists each paint by s_code; keyOrZero hands back 0 when nothing is chosen.
    ral = new KeyBox(f_.ral, QStringLiteral("s_code"), KeyBox::NoOptions, this);
    price = new NumberBox(this, true);
    cost = new QLabel(this);
    addLabelledRow(fields, QStringLiteral("Изделие:"), product, productRow);
    addLabelledRow(fields, QStringLiteral("Количество:"), quantity);
    addLabelledRow(fields, QStringLiteral("RAL:"), ral);
    addLabelledRow(fields, QStringLiteral("Цена:"), price);
    fields->addRow(QStringLiteral("Себестоимость (с НДС):"), cost);
    connect(product, &ChooserBox::chooseRequested, this, [this] { command([this] { f_.onChooseProduct(); }); });
    connect(saveButton, &QPushButton::clicked, this, [this] {
        command([this] { f_.onSave(); });
        // Runs after the save command, so the box a refusal names gets the cursor.
        applyFocus();
    });
    fixBorder();
}

void TForm44View::load() {
    CardView::load();
    group_->setTitle(f_.groupCaption);
    product->setText(f_.productName);
    unit->setText(f_.unitLabel);
    quantity->setText(f_.quantity);
    ral->setKeyOrZero(f_.ralChoice);
    price->setText(f_.price);
    // Read from the cost query on each load, and empty until a product is chosen.
    cost->setText(f_.costWithVat());
}

void TForm44View::store() {
    f_.quantity = quantity->text();
    f_.ralChoice = ral->keyOrZero();
    f_.price = price->text();
}

void TForm44View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    applyFocus();
}

void TForm44View::applyFocus() {
    QWidget* target = nullptr;
    switch (f_.focus) {
    case TForm44::Box::None: return;
    case TForm44::Box::Product: target = product; break;
    case TForm44::Box::Quantity: target = quantity; break;
    case TForm44::Box::Ral: target = ral; break;
    case TForm44::Box::Price: target = price; break;
    }
    f_.focus = TForm44::Box::None;
    focusBox(target);
}
