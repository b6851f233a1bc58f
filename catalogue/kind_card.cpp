/*
 * Implements the nomenclature card on the card base. The constructor gives the base one lookup,
 * the department list ordered by s_caption. fill copies a row into name and department. The two
 * statements write them back, and afterSave reopens the shared nomenclature list.
 */
#include "catalogue/kind_card.h"

#include "data/datamodule.h"
#include "data/sql_text.h"

TForm29::TForm29(Forms& f)
    : CardForm(f, QStringLiteral("Номенклатура"), 1, 0),
      cb_department(f.dm.ADO_DB, QStringLiteral("cb_department"),
                    QStringLiteral("select * from cmn_department.department order by s_caption")) {
    setLookups({&cb_department});
}

void TForm29::fill(const DataSet& row) {
    name = row.text(QStringLiteral("s_caption")).trimmed();
    department = row.asInt(QStringLiteral("id_department"));
}

sql::Statement TForm29::insertStatement() const {
    // An empty department is written as id 0, so a card saved with none stores id_department=0.
    return sql::statement("insert into cmn_inventory_items.nomenclature(s_caption, id_department)VALUES({} ,{})",
                          sql::lit(name.trimmed()), sql::id(department.value_or(0)));
}

sql::Statement TForm29::updateStatement() const {
    return sql::statement("UPDATE cmn_inventory_items.nomenclature SET s_caption={}, id_department={} where id={}",
                          sql::lit(name.trimmed()), sql::id(department.value_or(0)), sql::id(id));
}

void TForm29::afterSave() {
    DataSet& kinds = dm().nomenclature;
    kinds.close();
    kinds.open();
}
