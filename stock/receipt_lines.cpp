/*
 * Holds the lines of one receipt order and the two stock queries used when accepting a line.
 * onAccept rechecks the line under a row lock and locks the item and its stock rows. It then takes
 * a count-weighted average price over all stores plus the received quantity, and adds the quantity
 * to the receiving store's row or inserts a row. Finally it marks the line and its purchase line
 * accepted and writes the average to every stock row and to the item's cost price. onDelete
 * removes a line not yet accepted and returns its purchase line to state 1.
 */
#include "stock/receipt_lines.h"

#include <cmath>

#include "data/datamodule.h"
#include "data/scope_exit.h"
#include "stock/purchase_line_picker.h"
#include "stock/receipt_line_card.h"

TForm38::TForm38(Forms& f)
    : Form(f, QStringLiteral("Ведение спецификаций (38)")),
      spec_in(f.dm.ADO_DB, QStringLiteral("spec_in"),
              QStringLiteral("select ii.marka, si.*, (si.price*si.cnt_gds) as summa, m.s_identification as msm_caption, "
                             "(select ps.id_purchase_doc from stk_purchase.purchase_spec ps where si.id_purchase_spec "
                             "=ps.id), case when si.accept then 'ok' else 'no' end as plus from stk_stocks.spec_in si, "
                             "cmn_inventory_items.inventory_items ii, cmn_msm.msm m where si.id_gds = ii.id and si.id_msm "
                             "= m.id and si.id_stock_in = :id_stock_in order by ii.marka, si.id")),
      cnt_stock(f.dm.ADO_DB, QStringLiteral("cnt_stock"),
                QStringLiteral("select count(id) as cnt from stk_stocks.stock s where id_stock = :p_id_stock and s.id_ii "
                               "= :p_id_ii")),
      // The unit price is the count-weighted average of the item's rows: with one row it is that
      // row's price, with rows in several stores their prices are not added up.
      price_stock(f.dm.ADO_DB, QStringLiteral("price_stock"),
                  QStringLiteral("select sum(price*count)/nullif(sum(count),0) as price, sum(count) as cnt from "
                                 "stk_stocks.stock s where id_ii=:id_ii")) {}

QString TForm38::header(const QString& field) const {
    const DataSet& orders = dm().stock_in;
    return orders.active() && !orders.isEmpty() ? orders.text(field) : QString();
}

// Example: stores hold C=10 at P=5 and the receipt is c=30 at p=9, giving (50+270)/40 = 8. With
// C=-5 and c=5 the total is 0 and nothing is returned; the 1e-9 margin catches sums that are zero
// only up to rounding.
std::optional<double> TForm38::averagePrice(double P, double C, double p, double c) {
    const double total = C + c;
    if (std::abs(total) < 1e-9) return std::nullopt;
    return (P * C + p * c) / total;
}

void TForm38::onAccept() {
    // Does nothing, silently, when there is no line or the line is already accepted in the list as
    // read.
    if (!spec_in.active() || spec_in.isEmpty() || spec_in.asBool(QStringLiteral("accept"))) return;
    const qint64 line = spec_in.asInt(QStringLiteral("id"));
    const qint64 item = spec_in.asInt(QStringLiteral("id_gds"));
    const QString purchaseLine = spec_in.text(QStringLiteral("id_purchase_spec"));
    const QString purchaseDoc = spec_in.text(QStringLiteral("id_purchase_doc"));
    const QString cText = spec_in.text(QStringLiteral("cnt_gds"));
    const double p = spec_in.asDouble(QStringLiteral("price")), c = spec_in.asDouble(QStringLiteral("cnt_gds"));
    // The receiving store is read from the order list's current row, the same row header shows.
    const qint64 store = dm().stock_in.asInt(QStringLiteral("id_department"));

    // Another workstation may have accepted (or deleted) the line since the list was read: the line
    // is locked and read again, and the item is locked so that acceptances of it follow each other
    // (each reads the stock the previous one left).
    DataSet& fresh = dm().control(sql::statement("select si.accept from stk_stocks.spec_in si where si.id={} for update", sql::id(line)));
    const bool gone = fresh.isEmpty(), accepted = !gone && fresh.asBool(QStringLiteral("accept"));
    dm().Control.close();
    if (gone || accepted) {
        refreshKeepingPosition(spec_in);
        ui().error(gone ? QStringLiteral("Строка спецификации удалена на другом рабочем месте.")
                        : QStringLiteral("Строка спецификации уже принята на другом рабочем месте."));
        return;
    }
    dm().lock(sql::statement("select ii.id from cmn_inventory_items.inventory_items ii where ii.id={} for no key update", sql::id(item)));
    // Every stock row of the item takes the new price: they are taken in the order of their ids, as
    // every command that holds several stock rows takes them, so that none waits in a circle.
    dm().lock(sql::statement("select s.id from stk_stocks.stock s where s.id_ii={} order by s.id for update", sql::id(item)));

    cnt_stock.close();
    cnt_stock.setParam(QStringLiteral("p_id_stock"), store);
    cnt_stock.setParam(QStringLiteral("p_id_ii"), item);
    cnt_stock.open();
    const bool hasRow = cnt_stock.asInt(QStringLiteral("cnt")) != 0;
    cnt_stock.close();
    price_stock.close();
    price_stock.setParam(QStringLiteral("id_ii"), item);
    price_stock.open();
    // P and C are read before this receipt is added, so averagePrice weighs the old stock against
    // the new line.
    const double P = price_stock.asDouble(QStringLiteral("price")), C = price_stock.asDouble(QStringLiteral("cnt"));
    price_stock.close();

    const std::optional<double> average = averagePrice(P, C, p, c);
    if (!average) {
        ui().error(QStringLiteral("Средняя цена не определена: на складах вместе с принимаемым количеством 0. "
                                  "Строка не принята."));
        return;
    }
    // The quantity is written from the line's own text, so the stored amount is the decimal as
    // entered rather than the double used for the average.
    const sql::Value A = dm().computed(*average), cDec = dm().decimal(cText);
    if (hasRow) {
        dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET count=count+{}, price={} WHERE id_stock={} AND id_ii={}", cDec,
                                            A, sql::id(store), sql::id(item)));
    } else {
        dm().cmd_all.execute(sql::statement("INSERT INTO stk_stocks.stock (id_stock, id_ii, count, price)VALUES({}, {}, {}, {})",
                                            sql::id(store), sql::id(item), cDec, A));
    }
    // Refreshed only when some window has stock open.
    if (dm().stock.active()) dm().stock.refresh();
    // The position is kept so the grid stays on the accepted line after the refresh repaints it.
    const RecordPosition position(spec_in);
    dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.spec_in SET accept=true WHERE id={}", sql::id(line)));
    spec_in.refresh();
    position.restore(spec_in);
    // A hand-typed line has no purchase line or purchase document, so these updates are skipped
    // for it.
    if (!purchaseLine.isEmpty())
        dm().cmd_all.execute(sql::statement("UPDATE stk_purchase.purchase_spec SET accept=true WHERE id={}", sql::id(purchaseLine.toLongLong())));
    if (!purchaseDoc.isEmpty())
        dm().cmd_all.execute(sql::statement("UPDATE stk_purchase.purchase_doc SET state=2 WHERE id={}", sql::id(purchaseDoc.toLongLong())));
    // The average was taken over all stores' counts, so it is written as the item's price
    // everywhere and then as its cost price.
    dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET price={} WHERE id_ii={}", A, sql::id(item)));
    dm().cmd_all.execute(sql::statement("UPDATE cmn_inventory_items.inventory_items set cost_price = {} WHERE id={}", A, sql::id(item)));
}

void TForm38::onAdd() {
    TForm40& card = forms.get<TForm40>();
    // The card is given the order so its insert and its caption name it.
    card.prepareNew(orderId);
    DataSet& units = dm().msm;
    const ScopeExit closeUnits([&units] { units.close(); });
    // The units stay open while the modal card runs; closeUnits closes them however the card
    // returns.
    units.open();
    ui().showModal(card);
}

void TForm38::onPurchaseLines() {
    // The callback re-reads the lines only if they are still open once the picker has turned rows
    // into lines.
    forms.get<TForm65>().pickFor(orderId, [this] {
        if (spec_in.active()) spec_in.refresh();
    });
}

void TForm38::onDelete() {
    if (!spec_in.active() || spec_in.isEmpty()) return;
    const QString refused = QStringLiteral("Невозможно удалить принятую строку спецификации!");
    if (spec_in.asBool(QStringLiteral("accept"))) {
        ui().error(refused);
        return;
    }
    const sql::Value line = sql::id(spec_in.asInt(QStringLiteral("id")));
    const QString purchaseLine = spec_in.text(QStringLiteral("id_purchase_spec"));
    // The position is taken before the question, so the grid can go back near the deleted row
    // afterwards.
    const RecordPosition position(spec_in);
    if (!ui().ask(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question)) return;
    // Accepted at another workstation while the question was open: it stays.
    DataSet& fresh = dm().control(sql::statement("select si.accept from stk_stocks.spec_in si where si.id={} for update", line));
    const bool accepted = !fresh.isEmpty() && fresh.asBool(QStringLiteral("accept"));
    dm().Control.close();
    if (accepted) {
        refreshKeepingPosition(spec_in);
        ui().error(refused);
        return;
    }
    // The purchase line goes back to state 1, where the purchase line picker lists it again,
    // before its receipt line is deleted.
    if (!purchaseLine.isEmpty())
        dm().cmd_all.execute(sql::statement("UPDATE stk_purchase.purchase_spec SET state=1 WHERE id={}", sql::id(purchaseLine.toLongLong())));
    dm().cmd_all.execute(sql::statement("delete from stk_stocks.spec_in where id={}", line));
    spec_in.refresh();
    position.restore(spec_in);
}

void TForm38::onClosed() {
    DataSet& orders = dm().stock_in;
    if (!orders.active()) return;
    const QString sort = orders.sort();
    const RecordPosition position(orders);
    orders.refresh();
    orders.setSort(sort);
    position.restore(orders);
}
