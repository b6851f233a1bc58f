/*
 * Edits one purchase request. clear or fill sets the fields, the two choosers open the personnel
 * and contractor lists in mode 61 and store the chosen row through storeChoice, and check demands
 * both ids. The insert or update statement then writes supplier, performer and delivery date to
 * purchase_doc. After a save the request list is read again so it shows the change.
 */
#include "purchasing/purchase_card.h"

#include "data/datamodule.h"
#include "purchasing/purchase_list.h"
#include "refdata/contractor_list.h"
#include "refdata/person_list.h"

TForm61::TForm61(Forms& f) : CardForm(f, QStringLiteral("Ведение данных (61)"), 1, 0) {}

void TForm61::clear() {
    deliveryDate = today().addDays(1);
    focus = Box::Person;
}

void TForm61::fill(const DataSet& row) {
    deliveryDate = row.asDate(QStringLiteral("d_in"));
    personName = row.text(QStringLiteral("s_person_caption")).trimmed();
    supplierName = row.text(QStringLiteral("s_jp_caption")).trimmed();
    personId = row.asInt(QStringLiteral("id_person"));
    supplierId = row.asInt(QStringLiteral("id_jur_person"));
    focus = Box::Person;
}

void TForm61::onChoosePerson() {
    forms.get<TForm5>().chooseRow(61, [this](const ChosenRow& chosen) { return takePerson(chosen); });
}

void TForm61::onChooseSupplier() {
    forms.get<TForm34>().choose(61, [this](const ChosenRow& chosen) { return takeSupplier(chosen); });
}

bool TForm61::check() {
    if (personId != 0 && supplierId != 0) return true;
    // With both ids missing, the performer box is focused because it is checked first.
    focus = personId == 0 ? Box::Person : Box::Supplier;
    ui().error(kAllFieldsRequired);
    return false;
}

sql::Statement TForm61::insertStatement() const {
    return sql::statement("INSERT INTO stk_purchase.purchase_doc( id_jur_person, id_person, d_in)VALUES({}, {}, {})",
                          sql::id(supplierId), sql::id(personId), sql::date(deliveryDate));
}

sql::Statement TForm61::updateStatement() const {
    return sql::statement("UPDATE stk_purchase.purchase_doc SET id_jur_person={}, id_person={}, d_in={} where id={}",
                          sql::id(supplierId), sql::id(personId), sql::date(deliveryDate), sql::id(id));
}

void TForm61::afterSave() { forms.get<TForm60>().reread(); }
