/*
 * Creates a new shipment document. The contractor and the employee are chosen from their lists,
 * which hand the chosen row back through takeContractor and takePerson. onSave refuses until both
 * names are filled, then inserts a stock_out row with the two ids and the date and closes the
 * window.
 */
#include "shipping/shipment_card.h"

#include "data/datamodule.h"
#include "shipping/required_boxes.h"
#include "data/sql_text.h"
#include "refdata/contractor_list.h"
#include "refdata/person_list.h"

TForm68::TForm68(Forms& f) : Form(f, QStringLiteral("Ведение заявки(68)")) { Tag = 1; }

void TForm68::prepareNew() {
    Tag = 1;
    personId = contractorId = 0;
    person.clear();
    contractor.clear();
    // today is a replaceable function, so the date it gives is not fixed here.
    date = today();
}

// Each showing asks the view to start with the focus on the contractor's chooser.
void TForm68::onShow() { focus = Box::Contractor; }

void TForm68::onChoosePerson() {
    forms.get<TForm5>().chooseRow(68, [this](const ChosenRow& chosen) { return takePerson(chosen); });
}

void TForm68::onChooseContractor() {
    forms.get<TForm34>().choose(68, [this](const ChosenRow& chosen) { return takeContractor(chosen); });
}

void TForm68::onSave() {
    // The contractor is checked first, so with both boxes empty the focus goes to its box.
    if (!requireBoxes(*this, focus,
                      {{contractor.trimmed().isEmpty(), Box::Contractor}, {person.trimmed().isEmpty(), Box::Person}}))
        return;
    // Cleared so the view moves no focus after a successful save.
    focus = Box::None;
    dm().cmd_all.execute(sql::statement("INSERT INTO stk_stocks.stock_out(id_person, id_jur_pers, id_accomp_doc, "
                                        "date_out)VALUES({}, {}, 0, {})",
                                        sql::id(personId), sql::id(contractorId), sql::date(date)));
    close();
}
