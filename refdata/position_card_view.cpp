/*
 * Edits a TForm27 in a dialog with name and description boxes and a KeyBox over the card's
 * departments. load and store copy between the widgets and the card, and the save button runs
 * onSave through command.
 */
#include "position_card_view.h"

TForm27View::TForm27View(TForm27& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Данные о позиции"), QStringLiteral("Отмена"), parent), card_(logic) {
    name = new QLineEdit(this);
    name->setMaxLength(254);
    name->setMinimumWidth(300);
    description = new QLineEdit(this);
    description->setMaxLength(4000);
    department = new KeyBox(logic.departments, QStringLiteral("s_caption"), KeyBox::NoOptions, this);
    fields->addRow(QStringLiteral("Наименование"), name);
    fields->addRow(QStringLiteral("Описание"), description);
    fields->addRow(QStringLiteral("Подразделение"), department);
    connect(saveButton, &QPushButton::clicked, this, [this] { command([this] { card_.onSave(); }); });
    fixBorder();
}

void TForm27View::load() {
    CardView::load();
    name->setText(card_.name);
    description->setText(card_.description);
    department->setKeyOrZero(card_.department);
}

// store copies the text untrimmed; the card trims it in its statements and check.
void TForm27View::store() {
    card_.name = name->text();
    card_.description = description->text();
    card_.department = department->keyOrZero();
}
