#include "purchasing/purchase_card.h"

#include "data/datamodule.h"
#include "data/sql_text.h"
#include "purchasing/purchase_list.h"
#include "refdata/contractor_list.h"
#include "refdata/person_list.h"

TForm61::TForm61(Forms& f) : Form(f, QStringLiteral("Ведение данных (61)")) {}

void TForm61::prepareNew(const QDate& tomorrow) {
    Tag = 1;
    requestId = 0;
    deliveryDate = tomorrow;
    focus = Box::Person;
}

void TForm61::prepareChange(const DataSet& row) {
    Tag = 0;
    requestId = row.asInt(QStringLiteral("id"));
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

void TForm61::onSave() {
    if (personId == 0 || supplierId == 0) {
        focus = personId == 0 ? Box::Person : Box::Supplier;
        ui().error(kAllFieldsRequired);
        return;
    }
    if (Tag == 1) {
        dm().cmd_all.execute(sql::statement("INSERT INTO stk_purchase.purchase_doc( id_jur_person, id_person, d_in)VALUES({}, "
                                            "{}, {})",
                                            sql::id(supplierId), sql::id(personId), sql::date(deliveryDate)));
    } else {
        dm().cmd_all.execute(sql::statement("UPDATE stk_purchase.purchase_doc SET id_jur_person={}, id_person={}, d_in={} "
                                            "where id={}",
                                            sql::id(supplierId), sql::id(personId), sql::date(deliveryDate), sql::id(requestId)));
    }
    forms.get<TForm60>().reread();
    close();
}
