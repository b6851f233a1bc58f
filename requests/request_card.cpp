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

void TForm43::onChooseContractor() { forms.get<TForm34>().choose(43); }

void TForm43::onChoosePerson() { forms.get<TForm5>().choose(43); }

bool TForm43::takeChoice(ChoiceKind kind, qint64 id, const QString& name) {
    if (kind == ChoiceKind::Contractor) return storeChoice(contractorId, contractorName, id, name);
    return storeChoice(personId, personName, id, name);
}

void TForm43::onSave() {
    if (personId == 0 || contractorId == 0) {
        focus = contractorId == 0 ? Box::Contractor : Box::Person;
        ui().error(kAllFieldsRequired);
        return;
    }
    if (Tag == 1) {
        dm().cmd_all.execute(QStringLiteral("INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out)VALUES(%1, "
                                            "%2, %3, %4)")
                                 .arg(contractorId)
                                 .arg(personId)
                                 .arg(sql::dateLiteral(mnfDate), sql::dateLiteral(outDate)));
    } else {
        dm().cmd_all.execute(QStringLiteral("UPDATE mnf_app.app_doc SET id_jur_person=%1, id_person=%2, d_mnf=%3, d_out=%4 "
                                            "where id=%5")
                                 .arg(contractorId)
                                 .arg(personId)
                                 .arg(sql::dateLiteral(mnfDate), sql::dateLiteral(outDate))
                                 .arg(requestId));
    }
    if (dm().app_doc.active()) refreshKeepingPosition(dm().app_doc);
    close();
}
