/*
 * Builds the department card's form and copies values between its widgets and TForm31: load shows
 * the card's fields, store writes them back, and the check box and save button run their commands
 * through `command`.
 */
#include "department_card_view.h"

TForm31View::TForm31View(TForm31& logic, QWidget* parentWidget)
    : CardView(logic, QStringLiteral("Данные о позиции"), QStringLiteral("Отмена"), parentWidget), card_(logic) {
    name = new QLineEdit(this);
    name->setMaxLength(254);
    description = new QLineEdit(this);
    description->setMaxLength(4000);
    // The parent chooser lists the departments by caption and has an empty entry, which reads back
    // as 0 for no parent.
    parent = new KeyBox(logic.departments, QStringLiteral("s_caption"), KeyBox::EmptyEntry, this);
    store_ = new QCheckBox(QStringLiteral("Склад"), this);
    kind = new QComboBox(this);
    kind->addItems(TForm31::kinds);
    fields->addRow(QStringLiteral("Наименование"), name);
    fields->addRow(QStringLiteral("Описание"), description);
    fields->addRow(QStringLiteral("Род. подразделение"), parent);
    fields->addRow(store_);
    fields->addRow(QStringLiteral("Тип склада"), kind);
    connect(store_, &QCheckBox::clicked, this, [this] { command([this] { card_.onStoreClicked(); }); });
    connect(saveButton, &QPushButton::clicked, this, [this] { command([this] { card_.onSave(); }); });
    name->setMinimumWidth(300);
    fixBorder();
}

void TForm31View::load() {
    CardView::load();
    name->setText(card_.name);
    description->setText(card_.description);
    parent->setKeyOrZero(card_.parent);
    store_->setChecked(card_.store);
    // The kind box can be used only for a warehouse, and shows no selection otherwise, matching
    // kind -1.
    kind->setEnabled(card_.store);
    kind->setCurrentIndex(card_.store ? card_.kind : -1);
}

void TForm31View::store() {
    card_.name = name->text();
    card_.description = description->text();
    card_.parent = parent->keyOrZero();
    card_.store = store_->isChecked();
    // An unticked box always saves kind -1, whatever the combo box still shows.
    card_.kind = card_.store ? kind->currentIndex() : -1;
}
