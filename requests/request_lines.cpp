/*
 * Implements the lines window of one production request. The k_app_spec query groups the request's
 * lines by product, colour, price and cost, sums the made and ordered quantities, gives each row
 * the lowest state of its lines, and adds the stock on hand and the cost with VAT. takeRequest
 * fills the header from the request list's row, and onAdd shows the new-line card modally.
 * onDelete removes all lines of a row's product and colour after three state checks, the last one
 * under a row lock.
 */
#include "requests/request_lines.h"

#include "data/datamodule.h"
#include "data/sql_text.h"
#include "requests/request_line_card.h"

namespace {

const QString k_app_spec = QStringLiteral(
    "select ad.id as id_app_doc, jp.s_full_caption, m.s_identification as msm_s_caption, ii.marka as ii_s_caption, "
    "ii1.marka as ral_s_code,p.s_caption as p_s_caption, as1.price, sum(as1.done) as done,sum(cnt) as cnt, "
    "min(as1.state) as state, (select sum(s.count) from stk_stocks.stock s where s.id_ii=as1.id_ii and "
    "s.id_ral=as1.id_ral) as stk_cnt, ad.d_out, (as1.cost_price*1.2)::t_money as cost_price, as1.id_ii, case when "
    "min(as1.state)=3 then 1 else 0 end as b_state, case when min(as1.state)=0 then 'Оформление' when "
    "min(as1.state)=1 then 'Склад' when min(as1.state)=2 then 'Пр-во' when min(as1.state)=3 then 'Готово' when "
    "min(as1.state)=4 then 'Отгрузка' when min(as1.state)=5 then 'Отгружено' else '' end as s_state, ad.id_person, "
    "as1.id_ral from mnf_app.app_spec as1,cmn_inventory_items.inventory_items ii, cmn_msm.msm m, mnf_app.app_doc ad, "
    "cmn_contractor.jur_person jp,cmn_inventory_items.inventory_items ii1, cmn_contractor.person p where as1.id_ii = "
    "ii.id and m.id = ii.id_msm and ad.id =as1.id_app_doc and jp.id = ad.id_jur_person and as1.id_ral = ii1.id and "
    "ad.id_person = p.id and as1.id_app_doc=:id_app_doc group by jp.s_full_caption, m.s_identification, ii.marka, "
    "ii1.marka, as1.id_ii,as1.id_ral,ad.id_person,ad.d_out, as1.price, ad.id, as1.cost_price, "
    "as1.id_ii,p.s_caption order by ii.marka,ad.id");

}  // namespace

// Reads the first ten characters as an ISO date; text that does not parse is shown unchanged.
QString dateShown(const QString& stored) {
    const QDate d = QDate::fromString(stored.left(10), Qt::ISODate);
    return d.isValid() ? sql::dateText(d) : stored;
}

TForm42::TForm42(Forms& f)
    : Form(f, QStringLiteral("Ведение данных (42)")),
      app_spec(f.dm.ADO_DB, QStringLiteral("app_spec"), k_app_spec),
      in_work(f.dm.ADO_DB, QStringLiteral("in_work"),
              QStringLiteral("select max(as1.state) as state from mnf_app.app_spec as1 where as1.id_ii = :id_ii and "
                             "as1.id_ral=:id_ral and as1.id_app_doc=:id_app_doc")) {}

void TForm42::takeRequest(const DataSet& doc) {
    requestId = doc.asInt(QStringLiteral("id"));
    numberText = doc.text(QStringLiteral("id"));
    mnfText = dateShown(doc.text(QStringLiteral("d_mnf")));
    contractorText = doc.text(QStringLiteral("s_jp_caption")).trimmed();
    outText = dateShown(doc.text(QStringLiteral("d_out")));
    personText = doc.text(QStringLiteral("s_person_caption")).trimmed();
}

void TForm42::onAdd() {
    if (!addEnabled) return;
    TForm44& card = forms.get<TForm44>();
    card.prepareNew(requestId);
    // The units table stays open only while the card is shown, and the colour list that prepareNew
    // opened is closed afterwards.
    dm().msm.open();
    ui().showModal(card);
    dm().msm.close();
    card.ral.close();
}

void TForm42::onDelete() {
    if (!deleteEnabled || app_spec.isEmpty()) return;
    // A row's state is the lowest of its group, so this refuses only when every line behind the
    // row has moved on.
    if (app_spec.asInt(QStringLiteral("state")) != 0) {
        ui().error(kLineInWork);
        return;
    }
    const qint64 item = app_spec.asInt(QStringLiteral("id_ii"));
    const qint64 colour = app_spec.asInt(QStringLiteral("id_ral"));
    const qint64 request = app_spec.asInt(QStringLiteral("id_app_doc"));
    // in_work takes the highest state over every price of the product and colour, so it catches a
    // line in work behind a row that still shows drawn up, including a line at another price.
    in_work.close();
    in_work.setParam(QStringLiteral("id_ii"), item);
    in_work.setParam(QStringLiteral("id_ral"), colour);
    in_work.setParam(QStringLiteral("id_app_doc"), request);
    in_work.open();
    const bool inWork = in_work.asInt(QStringLiteral("state")) != 0;
    in_work.close();
    if (inWork) {
        ui().error(kLineInWork);
        return;
    }
    // Taken before the question, so the list can come back to this row after a refresh.
    const RecordPosition position(app_spec);
    if (!ui().ask(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question)) return;

    // The reserve of another workstation may have taken a line meanwhile: the lines are locked and
    // looked at again.
    DataSet& locked = dm().control(sql::statement("select state from mnf_app.app_spec where id_ii={} and id_ral={} and id_app_doc={} for update",
                                                  sql::id(item), sql::id(colour), sql::id(request)));
    bool stillDrawnUp = true;
    for (locked.first(); !locked.eof(); locked.next())
        if (locked.asInt(QStringLiteral("state")) != 0) stillDrawnUp = false;
    locked.close();
    if (!stillDrawnUp) {
        ui().error(kLineInWork);
        app_spec.refresh();
        position.restore(app_spec);
        return;
    }
    // Deletes all prices of the product and colour, not only the shown row; the tests see two
    // lines go.
    dm().cmd_all.execute(sql::statement("delete from  mnf_app.app_spec where id_ii={} and id_ral={} and id_app_doc={}", sql::id(item),
                                        sql::id(colour), sql::id(request)));
    app_spec.refresh();
    position.restore(app_spec);
}
