/*
 * Shows the TForm54 card: a date editor and two key boxes over the logic's dep_from and dep_in
 * lists. load() and store() copy the date and the keys between widgets and logic. The save button
 * runs onSave() through command() and then moves focus to the box the logic marks as refused.
 */
#include "shipping/finished_receipt_card_view.h"

#include <QDateEdit>

TForm54View::TForm54View(TForm54& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Приходный ордер"), QStringLiteral("Отмена"), parent), f_(logic) {
    dateBox = new QDateEdit(this);
    dateBox->setCalendarPopup(true);
    dateBox->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    departmentBox = new KeyBox(logic.dep_from, QStringLiteral("s_caption"), KeyBox::TrimmedTexts, this);
    warehouseBox = new KeyBox(logic.dep_in, QStringLiteral("s_caption"), KeyBox::TrimmedTexts, this);
    fields->addRow(QStringLiteral("Дата:"), dateBox);
    fields->addRow(QStringLiteral("Подразделение:"), departmentBox);
    fields->addRow(QStringLiteral("Склад отгрузки:"), warehouseBox);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        command([this] { f_.onSave(); });
        // Once the save has closed the window there is nothing to focus.
        if (!isVisible()) return;
        if (f_.focus == TForm54::Box::Department) departmentBox->setFocus();
        if (f_.focus == TForm54::Box::Warehouse) warehouseBox->setFocus();
    });
    fixBorder();
}

void TForm54View::load() {
    CardView::load();
    // An invalid date leaves the editor's current date in place.
    if (f_.date.isValid()) dateBox->setDate(f_.date);
    departmentBox->setKey(f_.department);
    warehouseBox->setKey(f_.warehouse);
}

void TForm54View::store() {
    f_.date = dateBox->date();
    f_.department = departmentBox->key();
    f_.warehouse = warehouseBox->key();
}

void TForm54View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    dateBox->setFocus();
}
