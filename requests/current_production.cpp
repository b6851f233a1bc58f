/*
 * Window of current production: per item, state and colour, the specs with work left (cnt_done >
 * 0) that are still being drawn up, or are in stock and not accepted. The dataset is open only
 * while the window is shown modally. Activating a row opens the reserve window for that item and
 * state.
 */
#include "requests/current_production.h"

#include "data/datamodule.h"
#include "stock/reserve.h"

TForm46::TForm46(Forms& f)
    : Form(f, QStringLiteral("Текущее производство (46)")),
      app_spec(f.dm.ADO_DB, QStringLiteral("app_spec"),
               QStringLiteral("select sum(sum_all )as sum_all, state, case when state=0 then 'Оформление' when state=1 "
                              "then 'Склад' when state=2 then 'Пр-во' when state=3 then 'Готово' when state=4 then "
                              "'Отгрузка' when state=5 then 'Отгружено' else '' end as s_state, sum(cnt_done) as "
                              "cnt_done, sum(done) as done, id_ii, ii_s_caption, msm_s_caption, gds_s_caption, "
                              "ral_s_caption, sum(gds_need) as gds_need, stk_gds, vas.id_ral from mnf_app.v_app_spec vas "
                              "where cnt_done >0 and (state=0 or (state=1 and accept=false)) group by state, id_ii, "
                              "ii_s_caption, msm_s_caption, gds_s_caption, ral_s_caption, stk_gds, vas.id_ral order by "
                              "ii_s_caption")) {}

// Closed once the modal window returns, so the next showing reads fresh totals.
void TForm46::showFromMenu() {
    app_spec.open();
    ui().showModal(*this);
    app_spec.close();
}

// With no rows there is no item to reserve, so nothing opens.
void TForm46::onRowActivated() {
    if (app_spec.isEmpty()) return;
    // The reserve reads this list again whenever it moves a line on.
    forms.get<TForm48>().showForProduction(app_spec.asInt(QStringLiteral("id_ii")),
                                           int(app_spec.asInt(QStringLiteral("state"))), &app_spec);
}
