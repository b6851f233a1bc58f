/*
 * Implements the request header card. clear and fill set its fields for a new or an existing
 * request. The two chooser methods open the contractor and personnel lists, and their picks come
 * back through takeContractor and takePerson. check, the insert and update statements and
 * afterSave are the hooks CardForm calls around a save. A refused check leaves focus set so the
 * view can move the cursor.
 */
#include "requests/request_card.h"

#include "data/datamodule.h"
#include "refdata/contractor_list.h"
#include "refdata/person_list.h"

TForm43::TForm43(Forms& f) : CardForm(f, QStringLiteral("Ведение данных (43)"), 1, 0) {}

void TForm43::clear() {
    mnfDate = outDate = today();
    contractorId = personId = 0;
    contractorName.clear();
    personName.clear();
    focus = Box::Contractor;
}

void TForm43::fill(const DataSet& row) {
    mnfDate = row.asDate(QStringLiteral("d_mnf"));
    outDate = row.asDate(QStringLiteral("d_out"));
    personName = row.text(QStringLiteral("s_person_caption")).trimmed();
    contractorName = row.text(QStringLiteral("s_jp_caption")).trimmed();
    personId = row.asInt(QStringLiteral("id_person"));
    contractorId = row.asInt(QStringLiteral("id_jp"));
    focus = Box::Contractor;
}

void TForm43::onChooseContractor() {
    forms.get<TForm34>().choose(43, [this](const ChosenRow& chosen) { return takeContractor(chosen); });
}

void TForm43::onChoosePerson() {
    forms.get<TForm5>().chooseRow(43, [this](const ChosenRow& chosen) { return takePerson(chosen); });
}

bool TForm43::check() {
    if (personId != 0 && contractorId != 0) return true;
    // With both missing, the contractor box wins because it comes first on the card.
    focus = contractorId == 0 ? Box::Contractor : Box::Person;
    ui().error(kAllFieldsRequired);
    return false;
}

sql::Statement TForm43::insertStatement() const {
    return sql::statement("INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out)VALUES({}, {}, {}, {})",
                          sql::id(contractorId), sql::id(personId), sql::date(mnfDate), sql::date(outDate));
}

sql::Statement TForm43::updateStatement() const {
    return sql::statement("UPDATE mnf_app.app_doc SET id_jur_person={}, id_person={}, d_mnf={}, d_out={} where id={}",
                          sql::id(contractorId), sql::id(personId), sql::date(mnfDate), sql::date(outDate), sql::id(id));
}

void TForm43::afterSave() {
    // Only a request list that is already open is read again, keeping its current row.
    if (dm().app_doc.active()) refreshKeepingPosition(dm().app_doc);
}
