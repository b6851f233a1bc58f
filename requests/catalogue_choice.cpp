/*
 * Builds the catalogue's choosing query and runs the catalogue chooser, restoring the inventory
 * list's filter and the catalogue's mode afterwards.
 */
#include "requests/catalogue_choice.h"

#include "data/datamodule.h"
#include "data/forms.h"

// condition is pasted after where as it stands, so it must be valid SQL. The left join to
// proc_tech yields one row per tech process of an item, while tp_cnt counts them.
QString catalogueChoiceQuery(const QString& condition) {
    return QStringLiteral(
               "select ii.*, (CASE ii.ral WHEN true THEN 'Да' END) as s_ral, it.s_caption as s_type, n.s_caption as "
               "s_nom, s_identification, (select count(pt.id) from  mnf_proc_tech.proc_tech pt where "
               "pt.id_inventory_items = ii.id) as tp_cnt,pt2.id_gds, ii2.marka as s_caption_gds from "
               "cmn_inventory_items.inventory_items ii left join cmn_inventory_items.ii_type it on ii.id_type = it.id "
               "left join cmn_inventory_items.nomenclature n on ii.id_nom = n.id left join  cmn_msm.msm m on m.id = "
               "ii.id_msm left join mnf_proc_tech.proc_tech pt2 on ii.id=pt2.id_inventory_items left join "
               "cmn_inventory_items.inventory_items ii2 on ii2.id=pt2.id_gds where ") +
           condition + QStringLiteral(" order by ii.marka");
}

void chooseFromCatalogue(Forms& forms, int mode, const QString& query, const QString& filter, HandBack handBack) {
    TForm3& catalogue = forms.get<TForm3>();
    // The list gets its filter back too, and the catalogue its mode.
    const BorrowedDataSet items(forms.dm.inventory_items);
    // RestoreMode puts Tag back when the scope ends, even on an exception. Declared after items,
    // it is destroyed first.
    struct RestoreMode {
        TForm3& catalogue;
        int tag;
        ~RestoreMode() { catalogue.Tag = tag; }
    } restoreMode{catalogue, catalogue.Tag};
    // Filtering is switched off first so that, with an empty filter, no earlier filter stays
    // active.
    items->setFiltered(false);
    if (!filter.isEmpty()) {
        items->setFilter(filter);
        items->setFiltered(true);
    }
    catalogue.setHandBack(mode, std::move(handBack));
    catalogue.chooseOver(mode, query);
}
