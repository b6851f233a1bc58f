/*
 * Holds the item card's logic: it reads a catalogue row into text fields and optional keys, checks
 * them, and turns them into an insert or an update of inventory_items. Three lookup lists on the
 * data module's connection feed the drop-downs. After a save the catalogue list is reopened so the
 * stored row shows in it.
 */
#include "catalogue/item_card.h"

#include "data/number_text.h"
#include "data/datamodule.h"
#include "data/sql_text.h"

TForm7::TForm7(Forms& f)
    : CardForm(f, QStringLiteral("Ведение (7)"), 1, 2),
      nomenclature(f.dm.ADO_DB, QStringLiteral("nomenclature"),
                   QStringLiteral("select * from cmn_inventory_items.nomenclature order by s_caption")),
      ii_type(f.dm.ADO_DB, QStringLiteral("ii_type"), QStringLiteral("select * from cmn_inventory_items.ii_type")),
      msm(f.dm.ADO_DB, QStringLiteral("msm"), QStringLiteral("select * from cmn_msm.msm")) {
    setLookups({&nomenclature, &ii_type, &msm});
}

// Only the text boxes are emptied; kind, type and unit keep their keys, which is how a new item
// starts with the last ones chosen.
void TForm7::clear() {
    marka.clear();
    massa.clear();
    width.clear();
    thick.clear();
    massa_kg.clear();
    ral_cons.clear();
}

void TForm7::fill(const DataSet& row) {
    marka = row.text(QStringLiteral("marka")).trimmed();
    massa = displayNumber(row.text(QStringLiteral("massa")));
    width = displayNumber(row.text(QStringLiteral("width")));
    thick = displayNumber(row.text(QStringLiteral("thick")));
    ral_cons = displayNumber(row.text(QStringLiteral("ral_cons")));
    massa_kg = displayNumber(row.text(QStringLiteral("massa_kg")));
    // A null key becomes none rather than 0, so a type of 0 stays a real choice, apart from
    // nothing chosen.
    auto key = [&](const char* field) -> std::optional<qint64> {
        const QString f = QLatin1String(field);
        if (row.isNull(f)) return std::nullopt;
        return row.asInt(f);
    };
    kind = key("id_nom");
    type = key("id_type");
    unit = key("id_msm");
}

// A key that is set is handed over as the text "1" and none as empty text, so requireFilledBoxes
// sees type 0 as filled.
bool TForm7::check() {
    // Type and unit have no "none": an item without them cannot be stored.
    if (!requireFilledBoxes({{marka, QStringLiteral("Наименование")},
                             {unit ? QStringLiteral("1") : QString(), QStringLiteral("Ед. изм.")},
                             {type ? QStringLiteral("1") : QString(), QStringLiteral("Тип")}}))
        return false;
    // Each number is checked to be a number first, then not below zero, and the first failing box
    // stops the check, so "0,8a" gets the not-a-number message.
    const struct {
        const QString& typed;
        const char* caption;
    } numbers[] = {{massa, "Расх. МТР"},   {width, "Длина (мм)"},   {thick, "Толщина (мм)"},
                   {massa_kg, "Масса"},    {ral_cons, "Расх. краски"}};
    // Consumptions, sizes and weight of an item: none of them can be below zero.
    for (const auto& n : numbers)
        if (!requireNumber(n.typed, QString::fromUtf8(n.caption)) || !requireNotNegative(n.typed, QString::fromUtf8(n.caption)))
            return false;
    return true;
}

int TForm7::painted() const {
    const double paint = QString(dm().dec(ral_cons.trimmed())).replace(dm().delimiter, QStringLiteral(".")).toDouble();
    return !ral_cons.trimmed().isEmpty() && paint > 0 ? 1 : 0;
}

// Must run only after check() has passed: type and unit are dereferenced without a test, while a
// missing kind is stored as 0.
sql::Statement TForm7::insertStatement() const {
    auto dec = [&](const QString& typed) { return dm().decimal(typed.trimmed()); };
    return sql::statement(
        "insert into cmn_inventory_items.inventory_items(marka, id_nom, massa,id_type, width, thick, ral, "
        "id_msm, ral_cons,massa_kg)VALUES({} , {}, {}, {}, {}, {}, {}::t_boolean, {}, {}, {})",
        sql::lit(marka.trimmed()), sql::id(kind.value_or(0)), dec(massa), sql::id(*type), dec(width), dec(thick),
        sql::id(painted()), sql::id(*unit), dec(ral_cons), dec(massa_kg));
}

sql::Statement TForm7::updateStatement() const {
    auto dec = [&](const QString& typed) { return dm().decimal(typed.trimmed()); };
    return sql::statement(
        "UPDATE cmn_inventory_items.inventory_items SET marka={}, massa={}, id_nom={}, id_type={}, width={}, thick={}, "
        "ral={}::t_boolean, id_msm={}, ral_cons={}, massa_kg={} where id={}",
        sql::lit(marka.trimmed()), dec(massa), sql::id(kind.value_or(0)), sql::id(*type), dec(width), dec(thick),
        sql::id(painted()), sql::id(*unit), dec(ral_cons), dec(massa_kg), sql::id(id));
}

// The sort is read before the close and set again after the open, so the reopened list keeps the
// order the person had chosen.
void TForm7::afterSave() {
    DataSet& items = dm().inventory_items;
    const QString sort = items.sort();
    items.close();
    items.open();
    items.setSort(sort);
}
