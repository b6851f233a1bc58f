/*
 * Binds the kind card's name and department boxes to TForm29. After the base's load, load copies
 * the fields into the widgets, and store copies them back. The save button runs onSave as a window
 * command. Showing the card focuses the name.
 */
#include "catalogue/kind_card_view.h"

TForm29View::TForm29View(TForm29& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Данные о позиции"), QStringLiteral("Отмена"), parent), f_(logic) {
    name_ = new QLineEdit(this);
    name_->setMaxLength(254);
    name_->setMinimumWidth(300);
    department_ = new KeyBox(f_.cb_department, QStringLiteral("s_caption"), KeyBox::TrimmedTexts, this);
    fields->addRow(QStringLiteral("Наименование"), name_);
    fields->addRow(QStringLiteral("Склад"), department_);
    connect(saveButton, &QPushButton::clicked, this, [this] { command([this] { f_.onSave(); }); });
    fixBorder();
}

void TForm29View::load() {
    CardView::load();
    name_->setText(f_.name);
    // An empty optional leaves the department box without a key.
    department_->setKey(f_.department);
}

void TForm29View::store() {
    f_.name = name_->text();
    f_.department = department_->key();
}

void TForm29View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    name_->setFocus();
}
