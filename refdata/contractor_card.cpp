#include "contractor_card.h"

#include "datamodule.h"
#include "sql_text.h"

TForm14::TForm14(Forms& f) : Form(f, QStringLiteral("Ведение контрагентов")) {}

void TForm14::prepareNew() {
    Tag = 1;
    id = 0;
    shortName.clear();
    fullName.clear();
    inn.clear();
    ogrn.clear();
}

void TForm14::prepareChange(const DataSet& row) {
    Tag = 0;
    id = row.asInt(QStringLiteral("id"));
    shortName = row.text(QStringLiteral("s_caption")).trimmed();
    fullName = row.text(QStringLiteral("s_full_caption")).trimmed();
    inn = row.text(QStringLiteral("s_inn")).trimmed();
    ogrn = row.text(QStringLiteral("s_ogrn")).trimmed();
}

void TForm14::onSave() {
    if (!requireFilled({fullName})) return;
    if (Tag == 1) {
        dm().cmd_all.execute(QStringLiteral("INSERT INTO cmn_contractor.jur_person(s_caption, s_full_caption, s_ogrn, s_inn)VALUES(") +
                             sql::text(shortName) + ',' + sql::text(fullName) + QStringLiteral(" ,") + sql::text(ogrn) +
                             QStringLiteral(", ") + sql::text(inn) + ')');
    } else {
        dm().cmd_all.execute(QStringLiteral("UPDATE cmn_contractor.jur_person  SET s_caption=") + sql::text(shortName) +
                             QStringLiteral(", s_full_caption=") + sql::text(fullName) + QStringLiteral(", s_ogrn=") +
                             sql::text(ogrn) + QStringLiteral(", s_inn=") + sql::text(inn) + QStringLiteral(" WHERE id=") +
                             QString::number(id));
    }
    dm().jur_person.refresh();
    close();
}
