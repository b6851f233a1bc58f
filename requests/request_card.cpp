#include "requests/request_card.h"

#include "data/datamodule.h"
#include "data/sql_text.h"
#include "refdata/contractor_list.h"
#include "refdata/person_list.h"

TForm43::TForm43(Forms& f) : Form(f, QStringLiteral("Ведение данных (43)")) {}

void TForm43::prepareNew(const QDate& today) {
    Tag = 1;
    requestId = 0;
    mnfDate = outDate = today;
    contractorId = personId = 0;
    contractorName.clear();
    personName.clear();
    focus = Box::Contractor;
}

void TForm43::prepareChange(const DataSet& row) {
    Tag = 0;
    requestId = row.asInt(QStringLiteral("id"));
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

void TForm43::onSave() {
    if (personId == 0 || contractorId == 0) {
        focus = contractorId == 0 ? Box::Contractor : Box::Person;
        ui().error(kAllFieldsRequired);
        return;
    }
    if (Tag == 1) {
        dm().cmd_all.execute(sql::statement("INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out)VALUES({}, "
                                            "{}, {}, {})",
                                            sql::id(contractorId), sql::id(personId), sql::date(mnfDate), sql::date(outDate)));
    } else {
        dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_doc SET id_jur_person={}, id_person={}, d_mnf={}, d_out={} "
                                            "where id={}",
                                            sql::id(contractorId), sql::id(personId), sql::date(mnfDate), sql::date(outDate),
                                            sql::id(requestId)));
    }
    if (dm().app_doc.active()) refreshKeepingPosition(dm().app_doc);
    close();
}
