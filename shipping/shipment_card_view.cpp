/*
 * Lays out the new-shipment card: two read-only boxes, each with a "..." button that opens its
 * chooser, and a date edit. Every action goes through run(), which runs the logic method inside
 * command(). run() then moves the focus to the chooser button the logic named in focus and clears
 * that request. A click on a read-only box is caught by the event filter and opens the same
 * chooser as its button. load() and store() copy the names and date between the logic and the
 * widgets.
 */
#include "shipping/shipment_card_view.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// A read-only box with its "..." chooser button beside it, named by its label.
QPushButton* chooserRow(QFormLayout* form, const QString& caption, QLineEdit* box, QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setFixedWidth(28);
    // Not auto-default, so the button does not become the default one when it takes the focus.
    button->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(box);
    row->addWidget(button);
    auto* label = new QLabel(caption, parent);
    label->setBuddy(box);
    form->addRow(label, row);
    return button;
}

}  // namespace

TForm68View::TForm68View(TForm68& logic, QWidget* parent)
    : CardView(logic, QStringLiteral("Заявка на отгрузку"), QStringLiteral("Отмена"), parent), f_(logic) {
    contractorBox = new QLineEdit(this);
    personBox = new QLineEdit(this);
    for (QLineEdit* box : {contractorBox, personBox}) {
        box->setReadOnly(true);
        box->setMinimumWidth(300);
        // The filter turns a mouse press on the box into its chooser.
        box->installEventFilter(this);
    }
    chooseContractor = chooserRow(fields, QStringLiteral("Контрагент:"), contractorBox, this);
    choosePerson = chooserRow(fields, QStringLiteral("Исполнитель:"), personBox, this);
    dateBox = new QDateEdit(this);
    dateBox->setCalendarPopup(true);
    dateBox->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    fields->addRow(QStringLiteral("Дата отгрузки:"), dateBox);
    connect(chooseContractor, &QPushButton::clicked, this, [this] { run(&TForm68::onChooseContractor); });
    connect(choosePerson, &QPushButton::clicked, this, [this] { run(&TForm68::onChoosePerson); });
    connect(saveButton, &QPushButton::clicked, this, [this] { run(&TForm68::onSave); });
    fixBorder();
}

void TForm68View::run(void (TForm68::*fn)()) {
    command([this, fn] { (f_.*fn)(); });
    // A hidden view, for example after onSave closed the card, moves no focus.
    if (!isVisible()) return;
    if (f_.focus == TForm68::Box::Contractor) chooseContractor->setFocus();
    if (f_.focus == TForm68::Box::Person) choosePerson->setFocus();
    // Cleared so a later command does not reuse the old request.
    f_.focus = TForm68::Box::None;
}

void TForm68View::load() {
    CardView::load();
    contractorBox->setText(f_.contractor);
    personBox->setText(f_.person);
    // An invalid date leaves the edit showing the date it had.
    if (f_.date.isValid()) dateBox->setDate(f_.date);
}

// Only the date is read back, because the names change only through the choosers.
void TForm68View::store() { f_.date = dateBox->date(); }

void TForm68View::showEvent(QShowEvent* event) {
    CardView::showEvent(event);
    // The focus starts on the contractor's chooser, the same box onShow names.
    chooseContractor->setFocus();
}

bool TForm68View::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == contractorBox) {
            run(&TForm68::onChooseContractor);
            // Returning true consumes the press, so the read-only box never handles it itself.
            return true;
        }
        if (watched == personBox) {
            run(&TForm68::onChoosePerson);
            return true;
        }
    }
    return CardView::eventFilter(watched, event);
}
