#include "routing/operation_card_view.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TForm10View::TForm10View(TForm10& logic, QWidget* parent) : FormView(logic, parent), f_(logic) {
    auto* group = new QGroupBox(QStringLiteral("Цена операции"), this);
    auto* fields = new QFormLayout(group);
    position_ = new DigitsBox(group);
    type_ = new QLineEdit(group);
    type_->setReadOnly(true);
    type_->setMinimumWidth(240);
    auto* chooseType = new QPushButton(QStringLiteral("..."), group);
    chooseType->setFixedWidth(28);
    chooseType->setAutoDefault(false);
    connect(chooseType, &QPushButton::clicked, this, [this] { command([this] { f_.onChooseType(); }); });
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(type_);
    typeRow->addWidget(chooseType);
    kind_ = new KeyBox(f_.operation_state, QStringLiteral("s_caption"), group);
    price_ = new NumberBox(group);
    fields->addRow(QStringLiteral("№ по порядку"), position_);
    fields->addRow(QStringLiteral("Операция"), typeRow);
    fields->addRow(QStringLiteral("Вид"), kind_);
    fields->addRow(QStringLiteral("Цена"), price_);

    save_ = new QPushButton(QStringLiteral("Записать"), this);
    save_->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, [this] { command([this] { f_.onSave(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    fixBorder();
}

void TForm10View::load() {
    FormView::load();
    position_->setText(f_.position);
    type_->setText(f_.typeBox);
    price_->setText(f_.price);
    kind_->setKey(f_.resultKind == -1 ? std::nullopt : std::optional<qint64>(f_.resultKind));
}

void TForm10View::store() {
    f_.position = position_->text();
    f_.price = price_->text();
    f_.resultKind = kind_->key().value_or(-1);
}

void TForm10View::showEvent(QShowEvent* event) {
    FormView::showEvent(event);
    save_->setFocus();
}
