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

    auto dec = [&](const QString& typed) { return dm().dec(typed.trimmed()); };
    const QString paintText = dec(ral_cons);
    const double paint = QString(paintText).replace(dm().delimiter, QStringLiteral(".")).toDouble();
    const int painted = !ral_cons.trimmed().isEmpty() && paint > 0 ? 1 : 0;
    const QString kindText = kind ? QString::number(*kind) : QStringLiteral("0");
    const QString name = sql::text(marka.trimmed());

    if (Tag == 1) {
        dm().cmd_all.execute(
            QStringLiteral("insert into cmn_inventory_items.inventory_items(marka, id_nom, massa,id_type, width, thick, ral, "
                           "id_msm, ral_cons,massa_kg)VALUES(") +
            name + QStringLiteral(" , ") + kindText + QStringLiteral(", ") + dec(massa) + QStringLiteral(", ") +
            QString::number(*type) + QStringLiteral(", ") + dec(width) + QStringLiteral(", ") + dec(thick) +
            QStringLiteral(", ") + QString::number(painted) + QStringLiteral("::t_boolean, ") + QString::number(*unit) +
            QStringLiteral(", ") + paintText + QStringLiteral(", ") + dec(massa_kg) + QStringLiteral(")"));
    } else {
        DataSet& items = dm().inventory_items;
        dm().cmd_all.execute(QStringLiteral("UPDATE cmn_inventory_items.inventory_items SET marka=") + name +
                             QStringLiteral(", massa=") + dec(massa) + QStringLiteral(", id_nom=") + kindText +
                             QStringLiteral(", id_type=") + QString::number(*type) + QStringLiteral(", width=") +
                             dec(width) + QStringLiteral(", thick=") + dec(thick) + QStringLiteral(", ral=") +
                             QString::number(painted) + QStringLiteral("::t_boolean, id_msm=") +
                             QString::number(*unit) + QStringLiteral(", ral_cons=") + paintText +
                             QStringLiteral(", massa_kg=") + dec(massa_kg) + QStringLiteral(" where id=") +
                             items.text(QStringLiteral("id")));
    }

    DataSet& items = dm().inventory_items;
    const QString sort = items.sort();
    items.close();
    items.open();
    items.setSort(sort);
    close();
}
