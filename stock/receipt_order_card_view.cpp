/*
 * Builds the receipt-order card's widgets and moves values between them and the TForm39 fields.
 * load copies the fields into the boxes, and store copies the editable boxes back. Choosing the
 * supplier and saving both pass through run. run executes the form's handler via command, then
 * focuses whichever box the handler named in focus.
 */
#include "stock/receipt_order_card_view.h"

TForm39View::TForm39View(TForm39& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Приходный ордер"), QStringLiteral("Отмена"), parent), f_(logic) {
    number = new QLineEdit(this);
    number->setReadOnly(true);
    number->setEnabled(false);
    date = new QDateEdit(this);
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    document = new DigitsBox(this);
    document->setMaxLength(254);
    supplier = new ChooserBox(this);
    supplier->setMinimumWidth(360);
    storeBox = new KeyBox(f_.department, QStringLiteral("s_caption"), KeyBox::TrimmedTexts, this);
    fields->addRow(QStringLiteral("Номер:"), number);
    fields->addRow(QStringLiteral("Дата:"), date);
    fields->addRow(QStringLiteral("Сопроводит. док-т:"), document);
    fields->addRow(QStringLiteral("Контрагент:"), supplier);
    fields->addRow(QStringLiteral("Склад:"), storeBox);
    // Both handlers go through run so that a refusal's focus request reaches the named box after
    // the handler returns.
    connect(supplier, &ChooserBox::chooseRequested, this, [this] { run([this] { f_.onChooseSupplier(); }); });
    connect(saveButton, &QPushButton::clicked, this, [this] { run([this] { f_.onSave(); }); });
    fixBorder();
}

void TForm39View::run(const std::function<void()>& fn) {
    command(fn);
    // If the card is hidden after the handler, the early return skips both focusing and the reset
    // of focus below.
    if (!isVisible()) return;
    switch (f_.focus) {
    case TForm39::Box::Supplier: focusBox(supplier); break;
    case TForm39::Box::Store: focusBox(storeBox); break;
    case TForm39::Box::Document: focusBox(document); break;
    case TForm39::Box::None: break;
    }
    // Cleared so that a later command which refuses nothing does not move the focus again.
    f_.focus = TForm39::Box::None;
}

void TForm39View::load() {
    CardView::load();
    number->setText(f_.number);
    // An invalid date, such as a default-constructed QDate, is not pushed, so the edit keeps the
    // date it already shows.
    if (f_.date.isValid()) date->setDate(f_.date);
    document->setText(f_.document);
    supplier->setText(f_.supplier);
    storeBox->setKey(f_.store);
}

// Number and supplier are not read back, because number is read-only and supplier is set on the
// form by the chooser.
void TForm39View::store() {
    f_.date = date->date();
    f_.document = document->text();
    f_.store = storeBox->key();
}

void TForm39View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    date->setFocus();
}
