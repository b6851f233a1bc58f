#include "catalogue/item_card.h"

#include "data/number_text.h"
#include "data/datamodule.h"
#include "data/sql_text.h"

TForm7::TForm7(Forms& f)
    : Form(f, QStringLiteral("Ведение (7)")),
      nomenclature(f.dm.ADO_DB, QStringLiteral("nomenclature"),
                   QStringLiteral("select * from cmn_inventory_items.nomenclature order by s_caption")),
      ii_type(f.dm.ADO_DB, QStringLiteral("ii_type"), QStringLiteral("select * from cmn_inventory_items.ii_type")),
      msm(f.dm.ADO_DB, QStringLiteral("msm"), QStringLiteral("select * from cmn_msm.msm")) {}

void TForm7::openLookups() {
    nomenclature.open();
    ii_type.open();
    msm.open();
}

void TForm7::closeLookups() {
    nomenclature.close();
    ii_type.close();
    msm.close();
}

void TForm7::clearBoxes() {
    marka.clear();
    massa.clear();
    width.clear();
    thick.clear();
    massa_kg.clear();
    ral_cons.clear();
}

void TForm7::fillFrom(const DataSet& row) {
    marka = row.text(QStringLiteral("marka")).trimmed();
    massa = displayNumber(row.text(QStringLiteral("massa")));
    width = displayNumber(row.text(QStringLiteral("width")));
    thick = displayNumber(row.text(QStringLiteral("thick")));
    ral_cons = displayNumber(row.text(QStringLiteral("ral_cons")));
    massa_kg = displayNumber(row.text(QStringLiteral("massa_kg")));
    auto key = [&](const char* field) -> std::optional<qint64> {
        const QString f = QLatin1String(field);
        if (row.isNull(f)) return std::nullopt;
        return row.asInt(f);
    };
    kind = key("id_nom");
    type = key("id_type");
    unit = key("id_msm");
}

void TForm7::onClosed() { nomenclature.close(); }

void TForm7::onSave() {
    if (!requireFilled({marka})) return;
    // Type and unit have no "none": an item without them cannot be stored.
    if (!type || !unit) {
        ui().error(kAllFieldsRequired);
        return;
    }
    const struct {
        const QString& typed;
        const char* caption;
    } numbers[] = {{massa, "Расх. МТР"},   {width, "Длина (мм)"},   {thick, "Толщина (мм)"},
                   {massa_kg, "Масса"},    {ral_cons, "Расх. краски"}};
    for (const auto& n : numbers)
        if (!requireNumber(n.typed, QString::fromUtf8(n.caption))) return;

    auto dec = [&](const QString& typed) { return dm().decimal(typed.trimmed()); };
    const double paint = QString(dm().dec(ral_cons.trimmed())).replace(dm().delimiter, QStringLiteral(".")).toDouble();
    const int painted = !ral_cons.trimmed().isEmpty() && paint > 0 ? 1 : 0;
    const sql::Value kindText = sql::id(kind.value_or(0));
    const sql::Value name = sql::lit(marka.trimmed());

    if (Tag == 1) {
        dm().cmd_all.execute(sql::statement(
            "insert into cmn_inventory_items.inventory_items(marka, id_nom, massa,id_type, width, thick, ral, "
            "id_msm, ral_cons,massa_kg)VALUES({} , {}, {}, {}, {}, {}, {}::t_boolean, {}, {}, {})",
            name, kindText, dec(massa), sql::id(*type), dec(width), dec(thick), sql::id(painted), sql::id(*unit), dec(ral_cons),
            dec(massa_kg)));
    } else {
        DataSet& items = dm().inventory_items;
        dm().cmd_all.execute(sql::statement(
            "UPDATE cmn_inventory_items.inventory_items SET marka={}, massa={}, id_nom={}, id_type={}, width={}, thick={}, "
            "ral={}::t_boolean, id_msm={}, ral_cons={}, massa_kg={} where id={}",
            name, dec(massa), kindText, sql::id(*type), dec(width), dec(thick), sql::id(painted), sql::id(*unit), dec(ral_cons),
            dec(massa_kg), sql::id(items.asInt(QStringLiteral("id")))));
    }

    DataSet& items = dm().inventory_items;
    const QString sort = items.sort();
    items.close();
    items.open();
    items.setSort(sort);
    close();
}
