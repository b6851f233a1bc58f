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
    const QString dep = department ? QString::number(*department) : QStringLiteral("0");
    DataSet& kinds = dm().nomenclature;
    if (Tag == 1) {
        dm().cmd_all.execute(QStringLiteral("insert into cmn_inventory_items.nomenclature(s_caption, id_department)VALUES(") +
                             sql::text(name.trimmed()) + QStringLiteral(" ,") + dep + QStringLiteral(")"));
    } else {
        dm().cmd_all.execute(QStringLiteral("UPDATE cmn_inventory_items.nomenclature SET s_caption=") +
                             sql::text(name.trimmed()) + QStringLiteral(", id_department=") + dep +
                             QStringLiteral(" where id=") + kinds.text(QStringLiteral("id")));
    }
    kinds.close();
    kinds.open();
    close();
}
