/*
 * Builds the SQL texts the item catalogue is read with when another window borrows it to choose an
 * item. Two local builders share one select over the items with their type, kind and unit
 * captions, a count of their tech processes and the product of each tech process. Each builder
 * appends the caller's condition after "where", and the second also orders by name. The namespace
 * constants are built once, when the program's static objects are initialized.
 */
#include "catalogue/catalogue_queries.h"

namespace {

// The tech process window's text: the item, its type, kind and unit, its number of tech processes and
// the source material of its tech process.
QString techProcessChoice(const char* condition) {
    // The condition is pasted after "where " as it stands, so it must be a whole SQL condition.
    // The left join to proc_tech gives an item one row per tech process, or one row with a null
    // id_gds when it has none, while tp_cnt counts them all.
    return QStringLiteral(
               "select ii.*, (CASE ii.ral WHEN true THEN 'Да' END) as s_ral, it.s_caption as s_type, n.s_caption as s_nom, "
               "s_identification,(select count(pt.id) from  mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) as "
               "tp_cnt, pt2.id_gds, ii2.marka as s_caption_gds  from cmn_inventory_items.inventory_items ii left join "
               "cmn_inventory_items.ii_type it on ii.id_type = it.id left join cmn_inventory_items.nomenclature n on ii.id_nom = "
               "n.id left join  cmn_msm.msm m on m.id = ii.id_msm left join mnf_proc_tech.proc_tech pt2 on "
               "ii.id=pt2.id_inventory_items left join cmn_inventory_items.inventory_items ii2 on ii2.id=pt2.id_gds where ") +
           QLatin1String(condition);
}

// A document line's text: the same columns, ordered by name.
QString documentLineChoice(const char* condition) {
    // Same columns and joins as techProcessChoice; only the trailing order by differs, so the
    // condition must not carry an order of its own.
    return QStringLiteral(
               "select ii.*, (CASE ii.ral WHEN true THEN 'Да' END) as s_ral, it.s_caption as s_type, n.s_caption as "
               "s_nom, s_identification, (select count(pt.id) from  mnf_proc_tech.proc_tech pt where "
               "pt.id_inventory_items = ii.id) as tp_cnt,pt2.id_gds, ii2.marka as s_caption_gds from "
               "cmn_inventory_items.inventory_items ii left join cmn_inventory_items.ii_type it on ii.id_type = it.id "
               "left join cmn_inventory_items.nomenclature n on ii.id_nom = n.id left join  cmn_msm.msm m on m.id = "
               "ii.id_msm left join mnf_proc_tech.proc_tech pt2 on ii.id=pt2.id_inventory_items left join "
               "cmn_inventory_items.inventory_items ii2 on ii2.id=pt2.id_gds where ") +
           QLatin1String(condition) + QStringLiteral(" order by ii.marka");
}

}  // namespace

namespace CatalogueQuery {

const QString techProcessProduct = techProcessChoice("ii.id_type <> 0");
const QString techProcessMaterial = techProcessChoice("ii.id_type <> 1 and ii.id_type <> 3");

// Written out in full: its type caption comes from operation_state, and id_gds, s_caption_gds and
// cost_price are constants (0, null, 0.0) in place of the tech process join.
const QString receiptItem = QStringLiteral(
    "SELECT os.s_caption as s_type, ii.marka, massa, width, ral, ral_cons, thick, ii.id, id_nom,  n.s_caption s_nom, "
    "ii.id_type, ii.id_msm, (select count(pt.id) from  mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) "
    "as tp_cnt, (CASE ral WHEN true THEN '+' END) as s_ral, m.s_identification, n.s_caption, NULL as s_caption_gds, "
    "0::t_id as id_gds, 0.0 as cost_price, ii.massa_kg FROM cmn_inventory_items.inventory_items ii left join "
    "cmn_inventory_items.nomenclature n on  ii.id_nom = n.id left join cmn_msm.msm m on ii.id_msm = m.id left join "
    "mnf_operation.operation_state os on os.id = ii.id_type where ii.id_type != 1 and ii.id<>0 order by ii.marka");

const QString requestProduct = documentLineChoice("ii.id_type <> 0 and ii.id <> 0");
const QString purchaseMaterial = documentLineChoice("(ii.id_type = 3 or ii.id_type = 0) and ii.id<>0");

// Has no where of its own and ends without a space, while the conditions below begin with "where",
// so joining them needs a space between.
const QString secondList = QStringLiteral(
    "select ii.*, (CASE ral WHEN true THEN '+' END) as s_ral, it.s_caption as s_type, n.s_caption as s_nom, "
    "m.s_identification, (select count(pt.id) from mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) as "
    "tp_cnt from cmn_inventory_items.inventory_items ii left join cmn_inventory_items.ii_type it on ii.id_type = it.id "
    "left join cmn_inventory_items.nomenclature n on ii.id_nom = n.id left join cmn_msm.msm m on m.id = ii.id_msm");
const QString secondListMaterial = QStringLiteral("where ii.id_type <> 1 and ii.id_type <> 3");
// A row with a null type fails this comparison in SQL and is left out too.
const QString secondListAnything = QStringLiteral("where ii.id_type <> -1");

}  // namespace CatalogueQuery
