#include "catalogue/item_picker.h"

#include "data/datamodule.h"
#include "data/filter.h"

const QString TForm303::baseQuery = QStringLiteral(
    "select ii.*, (CASE ral WHEN true THEN '+' END) as s_ral, it.s_caption as s_type, n.s_caption as s_nom, "
    "m.s_identification, (select count(pt.id) from mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) as "
    "tp_cnt from cmn_inventory_items.inventory_items ii left join cmn_inventory_items.ii_type it on ii.id_type = it.id "
    "left join cmn_inventory_items.nomenclature n on ii.id_nom = n.id left join cmn_msm.msm m on m.id = ii.id_msm");

TForm303::TForm303(Forms& f)
    : Form(f, QStringLiteral("ТМЦ (3)")), inventory_items(f.dm.ADO_DB, QStringLiteral("inventory_items"), baseQuery) {}

void TForm303::onShow() {
    inventory_items.open();
    inventory_items.setSort(QStringLiteral("marka, s_nom ASC"));
}

void TForm303::onClosed() { inventory_items.close(); }

void TForm303::onEdit() {
    if (!inventory_items.active() || inventory_items.isEmpty()) return;
    const RecordPosition position(inventory_items);
    const ChosenItem item = chosenItem(inventory_items);
    // Item 0 only stands for "no item" and is never chosen.
    if (Tag == 3 && item.id != 0 && handBack && handBack(item)) close();
    position.restore(inventory_items);
}

void TForm303::onSearchChanged() {
    if (search.isEmpty()) {
        inventory_items.setFiltered(false);
        return;
    }
    inventory_items.setFilter(likeAnywhereFilter(QStringLiteral("marka"), search));
    inventory_items.setFiltered(true);
}

void TForm303::onTitleClicked(const QString& field) {
    if (field != QLatin1String("marka") && field != QLatin1String("s_nom")) return;
    inventory_items.setSort(catalogueSortAfterClick(inventory_items.sort(), field));
}
