/*
 * Implements the finished-goods receipt order of TForm53 over five queries on the module's
 * database. prepare() must run first: it captures the order's id, warehouse and captions, which
 * onShow() and every later statement use. onShow() lists the order's saved lines or, for an empty
 * order, the request lines not yet received. onToggle() marks or unmarks the current candidate in
 * mnf_app.app_spec, and onSave() passes each marked line to receive(). receive() rereads and locks
 * the line, averages the product's costs in its colour with averageCosts(), and writes the receipt
 * line, the stock, the catalogue cost and the request line's state.
 */
#include "shipping/finished_receipt.h"

#include <vector>

#include "data/datamodule.h"
#include "data/sql_text.h"
#include "shipping/finished_receipts.h"
#include "shipping/finished_store.h"

namespace {

// Every cost and quantity is rounded to 4 places on reading and after each average, so the same
// precision goes into every statement.
double round4(double v) { return sql::roundTo(v, 4); }

}  // namespace

TForm53::TForm53(Forms& f)
    : Form(f, QStringLiteral("Приход готовой продукци (53)")),
      spec_in(f.dm.ADO_DB, QStringLiteral("spec_in"),
              QStringLiteral("select ii.marka, si.*, (si.price/si.cnt_gds)::t_money as one_price, m.s_identification as "
                             "msm_caption, as2.id_app_doc, case when si.accept then 'ok' else 'no' end as plus from "
                             "stk_stocks.spec_in si, cmn_inventory_items.inventory_items ii, cmn_msm.msm m, mnf_app.app_spec "
                             "as2 where si.id_gds = ii.id and si.id_msm = m.id and as2.id = si.id_app_spec and "
                             "si.id_stock_in = :id_stock_in order by ii.marka")),
      app_spec_in(f.dm.ADO_DB, QStringLiteral("app_spec_in"),
                  QStringLiteral("select as2.*, ii.marka, ii2.marka as ral_s_caption, (select max(s.cena)::t_money from "
                                 "accounts_dep.smena s where s.i_id=as2.id_ii and s.id_doc=as2.id_app_doc)*cnt::t_money as "
                                 "job_price_s, (as2.job_price + as2.gds_price)::t_money as one_price, case when "
                                 "as2.accept_stock=1 then '+' else '-' end as plus from mnf_app.app_spec as2, "
                                 "cmn_inventory_items.inventory_items ii, cmn_inventory_items.inventory_items ii2 where "
                                 "as2.state >2 and as2.done >0 and ii.id=as2.id_ii and accept_stock<>2 and ii2.id = "
                                 "as2.id_ral order by ii.marka, as2.id")),
      q_job_price(f.dm.ADO_DB, QStringLiteral("q_job_price"),
                  QStringLiteral("select sum(s.cena)::t_money as job_price from accounts_dep.smena s where "
                                 "s.i_id=:id_ii and s.id_doc=:id_app_doc")),
      // Finished goods are costed per colour: the row of the line's colour, and of that colour the
      // costs that most of the quantity carries (every receipt gives all rows of a product in a
      // colour the same costs, so there is normally one).
      stock_price(f.dm.ADO_DB, QStringLiteral("stock_price"),
                  QStringLiteral("select price as price,job_price as job_price, gds_price as gds_price, sum(count) as cnt "
                                 "from stk_stocks.stock s where id_ii=:id_ii and id_ral=:id_ral group by s.price, "
                                 "s.job_price, s.gds_price order by cnt DESC")),
      cnt_stock(f.dm.ADO_DB, QStringLiteral("cnt_stock"),
                QStringLiteral("select count(id) as cnt from stk_stocks.stock s where id_stock = :p_id_stock and s.id_ii = "
                               ":p_id_ii and s.id_ral=:id_ral")) {
    Tag = 1;
}

// Reads the current record of the order list. An invalid date_in falls back to the field's raw
// text.
void TForm53::prepare(const DataSet& orders) {
    orderId = orders.asInt(QStringLiteral("id"));
    orderWarehouse = orders.asInt(QStringLiteral("id_department"));
    sourceCaption = orders.text(QStringLiteral("jp_caption")).trimmed();
    const QDate d = orders.asDate(QStringLiteral("date_in"));
    dateText = d.isValid() ? sql::dateText(d) : orders.text(QStringLiteral("date_in"));
    warehouseCaption = orders.text(QStringLiteral("dep_caption")).trimmed();
}

void TForm53::onShow() {
    // The query is closed before the parameter is set, so open() reads the lines of the order
    // captured by prepare().
    spec_in.close();
    spec_in.setParam(QStringLiteral("id_stock_in"), orderId);
    spec_in.open();
    // A saved order is never changed.
    showsLines = !spec_in.isEmpty();
    app_spec_in.close();
    // For an order with lines app_spec_in stays closed, and onToggle() and onSave() both return
    // while it is inactive.
    if (!showsLines) app_spec_in.open();
}

void TForm53::onClosed() {
    // Both lists are closed, so the next onShow() reads them afresh.
    spec_in.close();
    app_spec_in.close();
}

void TForm53::readCandidates() {
    // The position is captured before the refresh and handed back after it, so the list is read
    // again without the user losing their place.
    const RecordPosition position(app_spec_in);
    app_spec_in.refresh();
    position.restore(app_spec_in);
}

void TForm53::onToggle() {
    // There is nothing to toggle for a saved order, an unopened list or an empty one.
    if (showsLines || !app_spec_in.active() || app_spec_in.isEmpty()) return;
    const qint64 id = app_spec_in.asInt(QStringLiteral("id"));
    // A line received meanwhile at another workstation must not be offered for receipt again.
    DataSet& fresh = dm().control(sql::statement("select accept_stock from mnf_app.app_spec where id={} for update", sql::id(id)));
    // A row gone from the table counts as received, the same as accept_stock 2.
    const bool received = fresh.isEmpty() || fresh.asInt(QStringLiteral("accept_stock")) == 2;
    dm().Control.close();
    if (received) {
        ui().error(QStringLiteral("«%1» по заявке № %2 уже принята на склад на другом рабочем месте.")
                       .arg(app_spec_in.text(QStringLiteral("marka")).trimmed(),
                            app_spec_in.text(QStringLiteral("id_app_doc"))));
        // The list is read again, and since the query excludes accept_stock 2, the line received
        // elsewhere drops out.
        readCandidates();
        return;
    }
    // A value of 0 means unmarked, and marking stores the line's work cost. Any other value here
    // unmarks the line and clears the cost.
    if (app_spec_in.asInt(QStringLiteral("accept_stock")) == 0) {
        double work = app_spec_in.asDouble(QStringLiteral("job_price_s"));
        // job_price_s is cnt times the highest recorded rate. When it is 0, the cost falls back to
        // cnt times the sum of the rates. For cnt 10 and rates 0.5 and 0.75 that gives 10 x 1.25 =
        // 12.5.
        if (work == 0) {
            q_job_price.close();
            q_job_price.setParam(QStringLiteral("id_ii"), app_spec_in.asInt(QStringLiteral("id_ii")));
            q_job_price.setParam(QStringLiteral("id_app_doc"), app_spec_in.asInt(QStringLiteral("id_app_doc")));
            q_job_price.open();
            work = round4(app_spec_in.asDouble(QStringLiteral("cnt")) * q_job_price.asDouble(QStringLiteral("job_price")));
            q_job_price.close();
        }
        dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec SET accept_stock=1, job_price={} where id={}", dm().computed(work),
                                            sql::id(id)));
    } else {
        dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec SET accept_stock=0, job_price=0 where id={}", sql::id(id)));
    }
    // The list is read again so it shows the new mark.
    readCandidates();
}

TForm53::Costs TForm53::averageCosts(const Costs& old, double onHand, double total, double work, double material,
                                     double received) {
    // Callers must keep quantity nonzero, and receive() refuses a line before it gets here.
    // Example: old price 100 with 10 on hand, a line costing 150 and 5 received gives (100 x 10 +
    // 150) / 15 = 76.6667.
    const double quantity = onHand + received;
    return {round4((old.price * onHand + total) / quantity), round4((old.job * onHand + work) / quantity),
            round4((old.goods * onHand + material) / quantity)};
}

void TForm53::onSave() {
    // Only an empty order with its candidate list open can be saved.
    if (showsLines || !app_spec_in.active()) return;
    struct Marked {
        qint64 id, product, colour, request;
        QString marka;
    };
    // The marked lines as the list shows them, first to last.
    std::vector<Marked> marked;
    auto cell = [this](int row, const char* field) {
        return app_spec_in.cell(row, app_spec_in.columnIndex(QLatin1String(field)));
    };
    for (int r = 0; r < app_spec_in.recordCount(); ++r) {
        // Only lines marked (accept_stock 1) when the list was last read are collected. receive()
        // checks each of them again under lock.
        if (cell(r, "accept_stock").toInt() != 1) continue;
        marked.push_back({cell(r, "id").toLongLong(), cell(r, "id_ii").toLongLong(), cell(r, "id_ral").toLongLong(),
                          cell(r, "id_app_doc").toLongLong(), cell(r, "marka").trimmed()});
    }
    BusyScope busy(ui());
    bool first = true;
    for (const Marked& m : marked) {
        // Each line is taken in as a whole or not at all; the lines before it stay taken in.
        if (!first) dm().commitPending();
        first = false;
        // A refused line returns false and is skipped, and the loop goes on with the next.
        receive(m.id, m.marka, m.product, m.colour, m.request);
    }
    TForm50& store = forms.get<TForm50>();
    // The stock list of TForm50 is read again only if it is open. The window then closes, even
    // when some lines were refused.
    if (store.stock.active()) store.stock.refresh();
    close();
}

bool TForm53::receive(qint64 line, const QString& marka, qint64 product, qint64 colour, qint64 request) {
    const QString which = QStringLiteral("«%1» по заявке № %2").arg(marka).arg(request);
    // The line is locked and read again: a line received at another workstation meanwhile is not
    // received twice, one unmarked there is not received at all.
    DataSet& fresh = dm().control(
        sql::statement("select as2.accept_stock, as2.done, as2.job_price, as2.gds_price, (as2.job_price + "
                       "as2.gds_price)::t_money as one_price from mnf_app.app_spec as2 where as2.id={} for update",
                       sql::id(line)));
    int mark = 2;  // a line gone meanwhile counts as taken
    QString doneText, totalText;
    double total = 0, work = 0, material = 0, received = 0;
    if (!fresh.isEmpty()) {
        mark = int(fresh.asInt(QStringLiteral("accept_stock")));
        // done and one_price are also kept as text, which goes into the receipt line through
        // dm().decimal. The rounded numbers feed the average.
        doneText = fresh.text(QStringLiteral("done"));
        totalText = fresh.text(QStringLiteral("one_price"));
        total = round4(fresh.asDouble(QStringLiteral("one_price")));
        work = round4(fresh.asDouble(QStringLiteral("job_price")));
        material = round4(fresh.asDouble(QStringLiteral("gds_price")));
        received = round4(fresh.asDouble(QStringLiteral("done")));
    }
    dm().Control.close();
    // accept_stock 2 means received elsewhere. After that check, any value other than 1 means the
    // mark was removed elsewhere.
    if (mark == 2) {
        ui().error(which + QStringLiteral(" уже принята на склад на другом рабочем месте."));
        return false;
    }
    if (mark != 1) {
        ui().error(QStringLiteral("С ") + which + QStringLiteral(" сняли отметку на другом рабочем месте: строка не принята."));
        return false;
    }
    // Receipts of one product wait for each other: each averages over what the one before left.
    dm().lock(sql::statement("select id from cmn_inventory_items.inventory_items where id={} for no key update", sql::id(product)));
    // Every stock row of the product in the colour takes the new costs: they are taken in the order
    // of their ids, as every command that holds several stock rows takes them.
    dm().lock(sql::statement("select s.id from stk_stocks.stock s where s.id_ii={} and s.id_ral={} order by s.id for update",
                             sql::id(product), sql::id(colour)));

    // The first row is the cost group with the most quantity. With 8 units at price 100 and 2 at
    // 90, old.price is 100 and onHand is 8, not 10.
    stock_price.close();
    stock_price.setParam(QStringLiteral("id_ii"), product);
    stock_price.setParam(QStringLiteral("id_ral"), colour);
    stock_price.open();
    // No stock of the product in the colour yet: the costs and the quantity read as 0.
    Costs old;
    double onHand = 0;
    if (!stock_price.isEmpty()) {
        stock_price.first();
        old = {round4(stock_price.asDouble(QStringLiteral("price"))), round4(stock_price.asDouble(QStringLiteral("job_price"))),
               round4(stock_price.asDouble(QStringLiteral("gds_price")))};
        onHand = round4(stock_price.asDouble(QStringLiteral("cnt")));
    }
    stock_price.close();
    // This guards the division in averageCosts(). For example, 0 on hand and 0 received, or -5 on
    // hand and 5 received, would divide by 0.
    if (onHand + received == 0) {
        ui().error(QStringLiteral("Себестоимость ") + which +
                   QStringLiteral(" не рассчитать: остаток на складах (%1) и принимаемое количество (%2) в сумме дают 0. "
                                  "Строка не принята.")
                       .arg(sql::formatComputed(onHand), sql::formatComputed(received)));
        return false;
    }
    const Costs now = averageCosts(old, onHand, total, work, material, received);
    // Each new cost is converted once and used in the stock and catalogue statements alike.
    const sql::Value price = dm().computed(now.price), job = dm().computed(now.job), goods = dm().computed(now.goods);
    const sql::Value order = sql::id(orderId), store = sql::id(orderWarehouse), item = sql::id(product), ral = sql::id(colour),
                     id = sql::id(line);

    // The receipt line takes the quantity and the unit price as read from the request line, not
    // the averages.
    dm().cmd_all.execute(sql::statement("INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price, "
                                        "id_app_spec, accept) VALUES({}, {}, 4, {}, {}, {}, true)",
                                        item, order, dm().decimal(doneText), dm().decimal(totalText), id));
    cnt_stock.close();
    cnt_stock.setParam(QStringLiteral("p_id_stock"), orderWarehouse);
    cnt_stock.setParam(QStringLiteral("p_id_ii"), product);
    cnt_stock.setParam(QStringLiteral("id_ral"), colour);
    cnt_stock.open();
    // The receiving warehouse either has a row for the product and colour, which gains the
    // quantity, or gets a new one.
    const bool hasRow = cnt_stock.asInt(QStringLiteral("cnt")) != 0;
    cnt_stock.close();
    const sql::Value quantity = dm().computed(received);
    if (hasRow) {
        dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET count=count+{}, price={}, job_price={}, gds_price={} "
                                            "WHERE id_stock={} AND id_ii={} AND id_ral={}",
                                            quantity, price, job, goods, store, item, ral));
    } else {
        dm().cmd_all.execute(sql::statement("INSERT INTO stk_stocks.stock (id_stock, id_ii, id_ral, count, price, job_price, "
                                            "gds_price)VALUES({}, {}, {}, {}, {}, {}, {})",
                                            store, item, ral, quantity, price, job, goods));
    }
    // Any open stock list and the open order list of TForm51 are read again so they show the new
    // row.
    if (dm().stock.active()) dm().stock.refresh();
    TForm51& orders = forms.get<TForm51>();
    if (orders.stock_in.active()) orders.stock_in.refresh();
    // Sets the new costs in every stock row of the product and colour in all warehouses, which are
    // the rows locked above.
    dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET price={}, job_price={}, gds_price={} WHERE id_ii={} AND id_ral={}",
                                        price, job, goods, item, ral));
    // The catalogue keeps the total unit cost.
    dm().cmd_all.execute(sql::statement("UPDATE cmn_inventory_items.inventory_items set cost_price = {} WHERE id={}", price, item));
    // accept_stock 2 takes the line out of the candidate list and makes later toggles and receipts
    // refuse it.
    dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec SET accept_stock=2, id_stock_in={} where id={}", order, id));
    // Closes the work records tied to the line.
    dm().cmd_all.execute(sql::statement("UPDATE accounts_dep.smena SET ok='ok' where id_doc_item={}", id));
    return true;
}
