/*
 * Builds the contractor card's four text boxes in the card's field layout and links "Записать" to
 * the form's save. load copies the form's fields into the boxes, and store copies the boxes back
 * unchanged, so blanks typed around a value reach the form as typed.
 */
#include "contractor_card_view.h"

TForm14View::TForm14View(TForm14& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Данные о позиции"), QStringLiteral("Отмена"), parent), card_(logic) {
    shortName = new QLineEdit(this);
    fullName = new QLineEdit(this);
    inn = new QLineEdit(this);
    ogrn = new QLineEdit(this);
    // Each box takes at most 254 characters.
    for (QLineEdit* e : {shortName, fullName, inn, ogrn}) e->setMaxLength(254);
    fullName->setMinimumWidth(360);
    fields->addRow(QStringLiteral("Наименование"), shortName);
    fields->addRow(QStringLiteral("Полное ниамен."), fullName);
    fields->addRow(QStringLiteral("ИНН"), inn);
    fields->addRow(QStringLiteral("ОГРН"), ogrn);
    // Save runs through command, the view's way of calling a form command.
    connect(saveButton, &QPushButton::clicked, this, [this] { command([this] { card_.onSave(); }); });
    fixBorder();
}

void TForm14View::load() {
    CardView::load();
    shortName->setText(card_.shortName);
    fullName->setText(card_.fullName);
    inn->setText(card_.inn);
    ogrn->setText(card_.ogrn);
}

void TForm14View::store() {
    card_.shortName = shortName->text();
    card_.fullName = fullName->text();
    card_.inn = inn->text();
    card_.ogrn = ogrn->text();
}
