/*
 * Lays out the request header card with two chooser boxes and two date pickers. It copies the
 * logic's fields in on load and the dates back on store, and turns the logic's focus request into
 * keyboard focus when the card is shown and after each save.
 */
#include "requests/request_card_view.h"

QDateEdit* datePicker(QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return picker;
}

TForm43View::TForm43View(TForm43& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Заявка в производство"), QStringLiteral("Отмена"), parent), f_(logic) {
    contractor = chooserBox(this, 320);
    person = chooserBox(this, 320);
    mnfDate = datePicker(this);
    outDate = datePicker(this);
    addLabelledRow(fields, QStringLiteral("Контрагент:"), contractor);
    addLabelledRow(fields, QStringLiteral("Дата пр-ва:"), mnfDate);
    addLabelledRow(fields, QStringLiteral("Исполнитель:"), person);
    addLabelledRow(fields, QStringLiteral("Дата отгрузки:"), outDate);
    connect(contractor, &ChooserBox::chooseRequested, this, [this] { command([this] { f_.onChooseContractor(); }); });
    connect(person, &ChooserBox::chooseRequested, this, [this] { command([this] { f_.onChoosePerson(); }); });
    connect(saveButton, &QPushButton::clicked, this, [this] {
        command([this] { f_.onSave(); });
        // Runs after the save command, so a box named by a refused check gets the cursor.
        applyFocus();
    });
    fixBorder();
}

void TForm43View::load() {
    CardView::load();
    contractor->setText(f_.contractorName);
    person->setText(f_.personName);
    // An invalid date leaves the picker showing its previous value.
    if (f_.mnfDate.isValid()) mnfDate->setDate(f_.mnfDate);
    if (f_.outDate.isValid()) outDate->setDate(f_.outDate);
}

void TForm43View::store() {
    f_.mnfDate = mnfDate->date();
    f_.outDate = outDate->date();
}

void TForm43View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    applyFocus();
}

void TForm43View::applyFocus() {
    QWidget* target = nullptr;
    switch (f_.focus) {
    case TForm43::Box::None: return;
    case TForm43::Box::Contractor: target = contractor; break;
    case TForm43::Box::Person: target = person; break;
    }
    // Reset before moving, so one request moves the focus once and not again at the next show.
    f_.focus = TForm43::Box::None;
    focusBox(target);
}
