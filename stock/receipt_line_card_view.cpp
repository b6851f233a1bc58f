/*
 * Builds the receipt line card: a chooser for the item, number boxes for quantity and price, and
 * the unit label beside the quantity. load copies the logic's fields into the widgets. store
 * copies back only quantity and price, since the item and unit come from the chooser. Commands go
 * through run so the cursor lands on the box the logic marked.
 */
#include "stock/receipt_line_card_view.h"

#include <QGroupBox>
#include <QHBoxLayout>

TForm40View::TForm40View(TForm40& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Приходный ордер № "), QStringLiteral("Отмена"), parent), f_(logic) {
    group_ = qobject_cast<QGroupBox*>(fields->parentWidget());
    item = new ChooserBox(this);
    item->setMinimumWidth(380);
    quantity = new NumberBox(this);
    price = new NumberBox(this);
    unit = new QLabel(this);
    unit->setMinimumWidth(50);
    auto* quantityRow = new QHBoxLayout;
    quantityRow->addWidget(quantity);
    quantityRow->addWidget(unit);
    auto* quantityLabel = new QLabel(QStringLiteral("Количество:"), this);
    quantityLabel->setBuddy(quantity);
    fields->addRow(QStringLiteral("ТМЦ:"), item);
    fields->addRow(quantityLabel, quantityRow);
    fields->addRow(QStringLiteral("Цена:"), price);
    connect(item, &ChooserBox::chooseRequested, this, [this] { run([this] { f_.onChooseItem(); }); });
    connect(saveButton, &QPushButton::clicked, this, [this] { run([this] { f_.onSave(); }); });
    fixBorder();
}

// After the command, moves the cursor to the box the logic flagged, unless the card is no longer
// visible, as after a successful save. It then resets the flag so a later command does not reuse
// it.
void TForm40View::run(const std::function<void()>& fn) {
    command(fn);
    if (!isVisible()) return;
    switch (f_.focus) {
    case TForm40::Box::Item: focusBox(item); break;
    case TForm40::Box::Quantity: focusBox(quantity); break;
    case TForm40::Box::Price: focusBox(price); break;
    case TForm40::Box::None: break;
    }
    f_.focus = TForm40::Box::None;
}

void TForm40View::load() {
    CardView::load();
    group_->setTitle(f_.groupCaption);
    item->setText(f_.item);
    unit->setText(f_.unit);
    quantity->setText(f_.quantity);
    price->setText(f_.price);
}

void TForm40View::store() {
    f_.quantity = quantity->text();
    f_.price = price->text();
}

void TForm40View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    focusBox(item);
}
