/*
 * Edits a TForm58 in a dialog with name and system name boxes and an "Активна" check box. load and
 * store copy between the widgets and the card, and the save button runs onSave through command.
 */
#include "role_card_view.h"

TForm58View::TForm58View(TForm58& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Данные о роли"), QStringLiteral("Выход"), parent), card_(logic) {
    name = new QLineEdit(this);
    name->setMaxLength(254);
    name->setMinimumWidth(300);
    systemName = new QLineEdit(this);
    systemName->setMaxLength(30);  // the column is varchar(30)
    active = new QCheckBox(QStringLiteral("Активна"), this);
    fields->addRow(QStringLiteral("Наименование"), name);
    fields->addRow(QStringLiteral("Ситемное имя"), systemName);
    // The check box carries its own label, so its row has none.
    fields->addRow(active);
    connect(saveButton, &QPushButton::clicked, this, [this] { command([this] { card_.onSave(); }); });
    fixBorder();
}

void TForm58View::load() {
    CardView::load();
    name->setText(card_.name);
    systemName->setText(card_.systemName);
    active->setChecked(card_.active);
}

void TForm58View::store() {
    card_.name = name->text();
    card_.systemName = systemName->text();
    card_.active = active->isChecked();
}
