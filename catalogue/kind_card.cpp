#include "catalogue/kind_card.h"

#include "data/datamodule.h"
#include "data/sql_text.h"

TForm29::TForm29(Forms& f)
    : Form(f, QStringLiteral("Номенклатура")),
      cb_department(f.dm.ADO_DB, QStringLiteral("cb_department"),
                    QStringLiteral("select * from cmn_department.department order by s_caption")) {}

void TForm29::onClosed() { cb_department.close(); }

void TForm29::onSave() {
    if (!requireFilled({name})) return;
    const sql::Value dep = sql::id(department.value_or(0));
    DataSet& kinds = dm().nomenclature;
    if (Tag == 1) {
        dm().cmd_all.execute(sql::statement("insert into cmn_inventory_items.nomenclature(s_caption, id_department)VALUES({} ,{})",
                                            sql::lit(name.trimmed()), dep));
    } else {
        dm().cmd_all.execute(sql::statement("UPDATE cmn_inventory_items.nomenclature SET s_caption={}, id_department={} where id={}",
                                            sql::lit(name.trimmed()), dep, sql::id(kinds.asInt(QStringLiteral("id")))));
    }
    kinds.close();
    kinds.open();
    close();
}
