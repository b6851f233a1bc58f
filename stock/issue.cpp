/*
 * TForm72 issues a request line's material, and its paint if it has one, from chosen stores to
 * production. issueFor runs prepare, shows the window modally, and restores its state on the way
 * out. onSave then checks the typed quantity, locks and rereads the line and stock, and writes the
 * issue. Tag selects the mode: 0 updates the need label live and may split the line, while 48
 * always creates a new excess line and accepts its issue at once. result starts empty in prepare
 * and is filled only by a successful save.
 */
#include "stock/issue.h"

#include "data/datamodule.h"
#include "data/number_text.h"
#include "data/scope_exit.h"
#include "data/sql_text.h"
#include "stock/reserve.h"

namespace {
QString num(qint64 v) { return QString::number(v); }

// One row for each department that holds the :id_ii item, with its free quantity (count minus
// reserve) and a caption showing department, item, free amount and unit.
const QString kStoreQuery = QStringLiteral(
    "SELECT d.id, d.s_caption, s.count-s.reserve as cnt, s.id_ii, ii.marka as ii_s_caption, m.s_identification as "
    "msm_s_caption, format('%s - %s - свободно %s %s'::text,d.s_caption, ii.marka, (s.count-s.reserve)::numeric(10,2), "
    "m.s_identification) AS s_full_caption FROM cmn_department.department d, cmn_inventory_items.inventory_items ii, "
    "cmn_msm.msm m, stk_stocks.stock s where s.id_ii = ii.id and m.id = ii.id_msm and d.id = s.id_stock and "
    "ii.id=:id_ii");

// The two statements differ only in the accept literal; id_stock_out is always written as 0.
sql::Statement issueLine(const sql::Value& item, const sql::Value& count, const sql::Value& price, bool accepted,
                         const sql::Value& doc, const sql::Value& line, const sql::Value& store) {
    if (accepted)
        return sql::statement("INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, d_datetime, accept, id_app_doc, "
                              "id_app_spec,id_stock) VALUES({}, 0, {}, {}, now()::t_datetime, true, {}, {}, {})",
                              item, count, price, doc, line, store);
    return sql::statement("INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, d_datetime, accept, id_app_doc, "
                          "id_app_spec,id_stock) VALUES({}, 0, {}, {}, now()::t_datetime, false, {}, {}, {})",
                          item, count, price, doc, line, store);
}
}  // namespace

// The material list keeps only stores with free quantity above 0, while the paint list shows every
// store row of the paint.
TForm72::TForm72(Forms& f)
    : Form(f, QStringLiteral("Отпуск в производство (72)")),
      Stock(f.dm.ADO_DB, QStringLiteral("Stock"), kStoreQuery + QStringLiteral(" and s.count-s.reserve>0")),
      ral_stock(f.dm.ADO_DB, QStringLiteral("ral_stock"), kStoreQuery),
      insert_app_spec(f.dm.ADO_DB, QStringLiteral("insert_app_spec")),
      spec_out(f.dm.ADO_DB, QStringLiteral("spec_out"),
               QStringLiteral("SELECT ii.marka, ii.id as ii_id, ii.id_nom, d.s_caption , id_stock_out, id_stock, cnt_gds, "
                              "d_datetime, so.accept, so.id, so.id_app_doc, m.s_identification as msm_caption, as2.id_ral, "
                              "case when so.accept then 'Да' else 'Нет' end as yesno, id_app_spec, ii.ral_cons, so.price, "
                              "so.price*so.cnt_gds::t_money as all_price_gds FROM stk_stocks.spec_out so, "
                              "cmn_inventory_items.inventory_items ii, cmn_msm.msm m, cmn_department.department d, "
                              "mnf_app.app_spec as2 where ii.id = so.id_gds and ii.id_msm = m.id and d.id = so.id_stock and "
                              "as2.id=id_app_spec and id_app_spec=:id_app_spec order by so.accept, id_app_spec, ii.marka")),
      ral_price(f.dm.ADO_DB, QStringLiteral("ral_price"),
                QStringLiteral("SELECT (so.price*so.cnt_gds)::t_money as price, so.id_stock_out FROM stk_stocks.spec_out so "
                               "where so.id_gds = :ii_id and id_app_spec=:id_app_spec")),
      proc_tech(f.dm.ADO_DB, QStringLiteral("proc_tech"), kItemRoutingsQuery),
      price_ral(f.dm.ADO_DB, QStringLiteral("price_ral"), QStringLiteral("SELECT s.price FROM stk_stocks.stock s where s.id_ii = :id_ii")) {}

// Unless the caller handed over another list, the line is the current row of the shared lines.
DataSet& TForm72::lines() const { return lines_ ? *lines_ : dm().app_spec; }

// A paint id below 1 means the line has no paint: ral_stock stays closed and paintEnabled is
// false. The store choices are reset so a store picked for an earlier line is never reused.
void TForm72::prepare(const IssueLine& line) {
    Tag = line.mode;
    lines_ = line.lines;
    Stock.close();
    Stock.setParam(QStringLiteral("id_ii"), line.material);
    Stock.open();
    ral_stock.close();
    paintEnabled = line.paint >= 1;
    if (paintEnabled) {
        ral_stock.setParam(QStringLiteral("id_ii"), line.paint);
        ral_stock.open();
    }
    quantityEnabled = line.quantityEditable;
    quantity = line.quantity;
    // The need is rounded to 2 decimals for display only; onSave computes it again from the
    // quantity.
    needLabel = sql::formatComputed(sql::roundTo(line.need, 2));
    groupCaption = QStringLiteral("Заявка в производство №") + num(line.request);
    stockChoice.reset();
    paintChoice.reset();
    focus = Box::None;
    // A window closed with "Отмена" (or Esc, or its frame) has released nothing.
    result = {};
}

// The ScopeExit runs on every way out of this method, including an exception from the modal loop.
// It closes the store lists, drops the handed-over line list so that lines() falls back to
// dm().app_spec, and restores the caller's mode.
Issued TForm72::issueFor(const IssueLine& line) {
    const int previousMode = Tag;
    const ScopeExit restore([this, previousMode] {
        Stock.close();
        ral_stock.close();
        lines_ = nullptr;
        quantityEnabled = true;
        Tag = previousMode;
    });
    prepare(line);
    ui().showModal(*this);
    // A window closed without a successful save returns the empty result set in prepare.
    return result;
}

void TForm72::onShow() { onActivate(); }

// Only mode 0 recomputes the need; in other modes the label keeps the value prepare set.
void TForm72::onActivate() {
    if (Tag == 0) refreshNeed();
}

void TForm72::onQuantityLeft() {
    if (Tag == 0) refreshNeed();
}

// For example, massa_1gds 2.5 with quantity "4" shows 10.00. Text that is not a decimal number
// leaves the label as it was.
void TForm72::refreshNeed() {
    const DataSet& line = lines();
    if (!line.active() || line.isEmpty() || !sql::isDecimalText(quantity)) return;
    needLabel = sql::formatComputed(sql::roundTo(line.asDouble(QStringLiteral("massa_1gds")) * typedNumber(quantity), 2));
}

// The box is recorded before the message is shown, so the view can move the focus there
// afterwards; clearing result means a failed save hands nothing back.
void TForm72::fail(const QString& message, Box box) {
    focus = box;
    result = {};
    ui().error(message);
}

// Another workstation may have reserved the same free stock, or taken the same line, since the
// lists were read: the line and the stock rows of the material and the paint are locked, and what
// the checks rely on is read again. The rows are locked in the order of their ids: two issues of
// the same material would otherwise each hold a row the other waits for.
TForm72::Fresh TForm72::lockAndRead(const DataSet& line, bool lockLine) {
    // In excess mode the line is not locked or reread.
    Fresh f;
    const sql::Value product = sql::id(line.asInt(QStringLiteral("id_ii"))), paint = sql::id(line.asInt(QStringLiteral("id_ral")));
    if (lockLine) {
        DataSet& row = dm().control(sql::statement("select as1.cnt-as1.done as cnt_done, as1.accept from mnf_app.app_spec "
                                                   "as1 where as1.id={} for update",
                                                   sql::id(line.asInt(QStringLiteral("id")))));
        // found is false if the line no longer exists; open is the count minus the done pieces,
        // read under the row lock.
        f.found = !row.isEmpty();
        f.open = row.asDouble(QStringLiteral("cnt_done"));
        f.accepted = row.asBool(QStringLiteral("accept"));
        dm().Control.close();
    }
    // The selected ids are not used; the statement runs only to lock the stock rows of every
    // routing material of the product and of the paint.
    dm().control(sql::statement("select s.id from stk_stocks.stock s where s.id_ii in (select pt.id_gds from "
                                "mnf_proc_tech.proc_tech pt where pt.id_inventory_items={}) or s.id_ii={} order by s.id "
                                "for update",
                                product, paint));
    dm().Control.close();
    // COALESCE yields 0 when the material or paint has no stock row, so a missing row counts as
    // nothing free.
    DataSet& free = dm().control(
        sql::statement("select (select COALESCE(sum(distinct s.count-s.reserve),0) from stk_stocks.stock s, "
                       "mnf_proc_tech.proc_tech pt where s.id_ii = pt.id_gds and pt.id_inventory_items = {}) as stk_gds, "
                       "(select coalesce(sum(distinct s.count-s.reserve),0) from stk_stocks.stock s where s.id_ii = {}) as stk_ral",
                       product, paint));
    f.stkGds = free.asDouble(QStringLiteral("stk_gds"));
    f.stkRal = free.asDouble(QStringLiteral("stk_ral"));
    dm().Control.close();
    return f;
}

void TForm72::onSave() {
    DataSet& L = lines();
    if (!L.active() || L.isEmpty()) return;
    // proc_tech is closed on every return, including each failed check below.
    const ScopeExit closeRouting([this] { proc_tech.close(); });
    proc_tech.close();
    proc_tech.setParam(QStringLiteral("id_ii"), L.asInt(QStringLiteral("id_ii")));
    proc_tech.open();
    // The quantity is checked first, so when both the quantity and the store are missing the focus
    // goes to the quantity box.
    if (quantity.trimmed().isEmpty() || !stockChoice) {
        fail(kAllFieldsRequired, quantity.trimmed().isEmpty() ? Box::Quantity : Box::Store);
        return;
    }
    // The quantity goes into statements unquoted, and what is released must be above 0.
    const QString typed = quantity.trimmed();
    if (!sql::isDecimalText(typed)) {
        fail(QStringLiteral("В поле \"Количество:\" должно быть число, а введено \"%1\".").arg(typed), Box::Quantity);
        return;
    }
    const double q = typedNumber(typed);
    if (q <= 0) {
        fail(QStringLiteral("В поле \"Количество:\" должно быть число больше 0, а введено \"%1\".").arg(typed), Box::Quantity);
        return;
    }
    const qint64 paint = L.asInt(QStringLiteral("id_ral"));
    // A paint store is required only when the line has a paint.
    if (paint >= 1 && !paintChoice) {
        fail(kAllFieldsRequired, Box::PaintStore);
        return;
    }
    // For example, massa_1gds 2.5, ral_cons 0.3 and q 4 give a need of 10 and a paint need of 1.2.
    const double need = L.asDouble(QStringLiteral("massa_1gds")) * q;
    const double paintNeed = L.asDouble(QStringLiteral("ral_cons")) * q;
    const bool excess = Tag == 48;
    // No check below writes anything, so any refusal leaves the database as it was.
    const Fresh fresh = lockAndRead(L, !excess);
    if (!fresh.found || fresh.accepted) {
        fail(kAlreadyInWork, Box::None);
        return;
    }
    // Normal mode cannot issue more pieces than are still open; an excess issue is not limited by
    // the line.
    if (!excess && q > fresh.open) {
        fail(kTooManyPieces, Box::Quantity);
        return;
    }
    if (TForm48::shortfall(need, fresh.stkGds) > 0) {
        fail(kNotEnoughMaterial, Box::Quantity);
        return;
    }
    // Quantities are stored to 6 decimals: a difference below that is no shortage of paint.
    if (sql::roundTo(paintNeed - fresh.stkRal, 6) > 0) {
        fail(kNotEnoughPaint, Box::Quantity);
        return;
    }
    if (proc_tech.isEmpty()) {
        fail(kNoRouting, Box::None);
        return;
    }
    focus = Box::None;

    // N starts as the current line, so a normal issue of exactly all open pieces works on the line
    // itself.
    const qint64 line = L.asInt(QStringLiteral("id"));
    const sql::Value doc = sql::id(L.asInt(QStringLiteral("id_app_doc")));
    const sql::Value W = sql::id(*stockChoice), R = sql::id(paintChoice.value_or(0));
    const sql::Value needText = dm().computed(need), paintText = dm().computed(paintNeed);
    const qint64 material = proc_tech.asInt(QStringLiteral("id_gds"));
    const sql::Value materialPrice = dm().decimal(proc_tech.text(QStringLiteral("price")));
    const sql::Value product = sql::id(L.asInt(QStringLiteral("id_ii"))), gds = sql::id(L.asInt(QStringLiteral("id_gds")));
    const sql::Value price = dm().decimal(L.text(QStringLiteral("price"))), cost = dm().decimal(L.text(QStringLiteral("cost_price")));
    qint64 N = line;
    // A new line is created when the issue is an excess or covers only part of the open pieces.
    // For example, with 10 open and q = 4, a new 4-piece line is inserted and the original line's
    // cnt is lowered by 4. The excess call passes the material need as its quantity and an extra
    // final argument 1.
    if (excess || q != fresh.open) {
        dm().send(QStringLiteral("insert_app_spec"),
                  excess ? sql::statement("select mnf_app.ins_app_spec({},{},{}, {},{}, {}, {},1)", product, needText, doc,
                                          sql::id(paint), gds, price, cost)
                         : sql::statement("select mnf_app.ins_app_spec({},{},{}, {},{}, {}, {})", product, dm().computed(q), doc,
                                          sql::id(paint), gds, price, cost),
                  true, &insert_app_spec);
        // The new line's id is read from the function's result column, and everything written
        // below refers to it.
        N = insert_app_spec.asInt(QStringLiteral("ins_app_spec"));
        insert_app_spec.close();
        if (!excess)
            dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec SET cnt=cnt-{} WHERE id={}", dm().computed(q), sql::id(line)));
    }
    // The material and its price come from the current (first) row of the product's routing, and
    // the stock is taken from store W. The issue row is already accepted only in excess mode.
    dm().cmd_all.execute(issueLine(sql::id(material), needText, materialPrice, excess, doc, sql::id(N), W));
    // The line is accepted with state 2 for an excess issue and state 1 otherwise.
    dm().cmd_all.execute(excess ? sql::statement("UPDATE mnf_app.app_spec SET accept=true, state=2 WHERE id={}", sql::id(N))
                                : sql::statement("UPDATE mnf_app.app_spec SET accept=true, state=1 WHERE id={}", sql::id(N)));
    // The reserve that goes up is that of the line's id_gds at store W, by the material need.
    dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET reserve=reserve+{} WHERE id_ii={} AND id_stock={}", needText, gds, W));
    if (excess) dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.spec_out SET accept=true WHERE id_app_spec={}", sql::id(N)));
    // Paint needs the same two writes: an issue row at the paint's stock price from store R, then
    // a raised reserve there.
    if (paint > 0) {
        price_ral.close();
        price_ral.setParam(QStringLiteral("id_ii"), paint);
        price_ral.open();
        const sql::Value paintPrice = dm().decimal(price_ral.text(QStringLiteral("price")));
        price_ral.close();
        dm().cmd_all.execute(issueLine(sql::id(paint), paintText, paintPrice, excess, doc, sql::id(N), R));
        dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET reserve=reserve+{} WHERE id_ii={} AND id_stock={}", paintText,
                                            sql::id(paint), R));
    }
    // For example, a material row of 10 at 50 (500) and a paint row priced at 60 give the new line
    // a gds_price of 560. A missing row counts as 0.
    if (excess) {
        // The new line's material cost: its material line and its paint line.
        spec_out.close();
        spec_out.setParam(QStringLiteral("id_app_spec"), N);
        spec_out.open();
        const double materialTotal =
            spec_out.locate(QStringLiteral("ii_id"), num(material)) ? spec_out.asDouble(QStringLiteral("all_price_gds")) : 0;
        ral_price.close();
        ral_price.setParam(QStringLiteral("ii_id"), paint);
        ral_price.setParam(QStringLiteral("id_app_spec"), N);
        ral_price.open();
        const double paintTotal = ral_price.isEmpty() ? 0 : ral_price.asDouble(QStringLiteral("price"));
        dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec SET state=2, gds_price={} WHERE id={}",
                                            dm().computed(materialTotal + paintTotal), sql::id(N)));
        spec_out.close();
        ral_price.close();
    }
    refreshKeepingPosition(L);
    // Only an excess issue hands back the new line id and its quantity; a normal issue reports
    // success with zeros.
    result = {true, excess ? N : 0, excess ? q : 0};
    close();
}
