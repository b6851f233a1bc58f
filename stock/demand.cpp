/*
 * TForm59 reads its summary through a single grouped query per showing. The stock subquery is
 * repeated with a null check, so a material that has no stock rows counts as 0 held. Row colouring
 * is kept here as a static helper so the view can apply it to each grid row.
 */
#include "stock/demand.h"

#include "data/datamodule.h"
#include "data/sql_text.h"

// Only inventory items of id_type 0 on request lines not yet accepted are counted. The need is the
// line count times the product's massa, summed per material.
TForm59::TForm59(Forms& f)
    : Form(f, QStringLiteral("Потребность ТМЦ (59)")),
      gds_needed(f.dm.ADO_DB, QStringLiteral("gds_needed"),
                 QStringLiteral(
                     "select sum(as2.cnt*ii.massa) as all_gds_need, sum(as2.cnt*ii.massa)- (case (select sum(s.count) as "
                     "sum_cnt from stk_stocks.stock s where s.id_ii = as2.id_gds) isnull when true then 0 else (select "
                     "sum(s.count) as sum_cnt from stk_stocks.stock s where s.id_ii = as2.id_gds) end) as gds_need, "
                     "ii2.marka, as2.id_gds, case (select sum(s.count) as sum_cnt from stk_stocks.stock s where s.id_ii = "
                     "as2.id_gds) isnull when true then 0 else (select sum(s.count) as sum_cnt from stk_stocks.stock s "
                     "where s.id_ii = as2.id_gds) end as gds_stk from mnf_app.app_spec as2, "
                     "cmn_inventory_items.inventory_items ii, cmn_inventory_items.inventory_items ii2 where "
                     "ii.id=as2.id_ii and ii2.id=as2.id_gds and ii2.id_type = 0 and as2.accept=false group by ii2.marka, "
                     "as2.id_gds")) {}

void TForm59::showFromMenu() {
    // Closing before opening makes each showing read the table again instead of reusing an earlier
    // result.
    gds_needed.close();
    gds_needed.open();
    ui().showModal(*this);
    gds_needed.close();
}

// A whole number as the workstation rounds: halves to the even neighbour.
int TForm59::buyColour(const QString& gdsNeed) {
    const double whole = sql::roundTo(gdsNeed.toDouble(), 0);
    return whole > 0 ? 1 : whole < 0 ? -1 : 0;
}
