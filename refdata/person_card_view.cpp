/*
 * Edits a TForm2 in a dialog of three line edits and three KeyBox drop-downs fed by the card's
 * lookup sets. load copies the card's fields into the widgets and store copies them back. The save
 * button runs the card's onSave through command.
 */
#include "person_card_view.h"

TForm2View::TForm2View(TForm2& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Данные о работнике"), QStringLiteral("Отмена"), parent), card_(logic) {
    surname = new QLineEdit(this);
    firstName = new QLineEdit(this);
    patronymic = new QLineEdit(this);
    // Each part fits the 254-character column on its own; their joined length is checked by
    // TForm2::check.
    for (QLineEdit* e : {surname, firstName, patronymic}) e->setMaxLength(254);
    surname->setMinimumWidth(300);
    department = new KeyBox(logic.departments, QStringLiteral("s_caption"), KeyBox::NoOptions, this);
    position = new KeyBox(logic.positions, QStringLiteral("s_caption"), KeyBox::NoOptions, this);
    role = new KeyBox(logic.roles, QStringLiteral("s_caption"), KeyBox::NoOptions, this);
    fields->addRow(QStringLiteral("Фамилия"), surname);
    fields->addRow(QStringLiteral("Имя"), firstName);
    fields->addRow(QStringLiteral("Отчество"), patronymic);
    fields->addRow(QStringLiteral("Подразделение"), department);
    fields->addRow(QStringLiteral("Должность"), position);
    fields->addRow(QStringLiteral("Роль"), role);
    connect(saveButton, &QPushButton::clicked, this, [this] { command([this] { card_.onSave(); }); });
    fixBorder();
}

void TForm2View::load() {
    CardView::load();
    surname->setText(card_.surname);
    firstName->setText(card_.firstName);
    patronymic->setText(card_.patronymic);
    department->setKeyOrZero(card_.department);
    position->setKeyOrZero(card_.position);
    role->setKeyOrZero(card_.role);
}

void TForm2View::store() {
    // No trimming here: the card trims in fill, check and its statements.
    card_.surname = surname->text();
    card_.firstName = firstName->text();
    card_.patronymic = patronymic->text();
    card_.department = department->keyOrZero();
    card_.position = position->keyOrZero();
    card_.role = role->keyOrZero();
}

void TForm2View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    // Focus starts in the surname box, the first row, each time the dialog is shown.
    surname->setFocus();
}
