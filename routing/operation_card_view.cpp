/*
 * Dialog for the operation card TForm10. It has four labelled boxes for position, type, result
 * kind and price, plus a "..." button that runs the logic's type chooser. load and store copy
 * between the boxes and the form's fields, with -1 standing for no result kind.
 */
#include "routing/operation_card_view.h"

#include <QHBoxLayout>
#include <QLabel>

TForm10View::TForm10View(TForm10& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Цена операции"), QStringLiteral("Отмена"), parent), f_(logic) {
    position_ = new DigitsBox(this);
    type_ = new QLineEdit(this);
    type_->setReadOnly(true);
    type_->setMinimumWidth(240);
    auto* chooseType = new QPushButton(QStringLiteral("..."), this);
    chooseType->setFixedWidth(28);
    chooseType->setAutoDefault(false);
    connect(chooseType, &QPushButton::clicked, this, [this] { command([this] { f_.onChooseType(); }); });
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(type_);
    typeRow->addWidget(chooseType);
    kind_ = new KeyBox(f_.operation_state, QStringLiteral("s_caption"), KeyBox::TrimmedTexts, this);
    price_ = new NumberBox(this);
    fields->addRow(QStringLiteral("№ по порядку"), position_);
    auto* typeLabel = new QLabel(QStringLiteral("Операция"), this);
    // The row holds a layout rather than a single box, so its label is built here and its buddy
    // names the read-only type box.
    typeLabel->setBuddy(type_);
    fields->addRow(typeLabel, typeRow);
    fields->addRow(QStringLiteral("Вид"), kind_);
    fields->addRow(QStringLiteral("Цена"), price_);
    // The wheel leaves the result kind alone here.
    setWheelBoxes({});
    connect(saveButton, &QPushButton::clicked, this, [this] { command([this] { f_.onSave(); }); });
    fixBorder();
}

void TForm10View::load() {
    CardView::load();
    position_->setText(f_.position);
    type_->setText(f_.typeBox);
    price_->setText(f_.price);
    // A -1 in the form becomes an empty choice in the box, and store turns an empty choice back
    // into -1.
    kind_->setKey(f_.resultKind == -1 ? std::nullopt : std::optional<qint64>(f_.resultKind));
}

void TForm10View::store() {
    f_.position = position_->text();
    f_.price = price_->text();
    // The type box is not stored back: typeBox and typeId change only through the chooser.
    f_.resultKind = kind_->key().value_or(-1);
}

void TForm10View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    saveButton->setFocus();
}
