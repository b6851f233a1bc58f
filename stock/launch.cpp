/*
 * Holds TForm47's queries and its launch. onShip checks the current row of the shared spec_out
 * list and locks its request line. It then writes one tp_operation row per operation returned,
 * marks the line's issue lines accepted, and sets the request line to state 2 with the material
 * plus paint cost. The three queries are reopened for each launch and closed when it ends, however
 * it ends. materialLineCost picks the list row that supplies the material cost.
 */
#include "stock/launch.h"

#include "data/datamodule.h"

TForm47::TForm47(Forms& f)
    : Form(f, QStringLiteral("Потребность ТМЦ (47)")),
      ral_stk(f.dm.ADO_DB, QStringLiteral("ral_stk"),
              QStringLiteral("SELECT so.id_stock, so.id_gds FROM stk_stocks.spec_out so, mnf_app.app_spec as2 where "
                             "so.id_gds = as2.id_ral and so.id_app_spec=:id_app_spec")),
      tp_operation(f.dm.ADO_DB, QStringLiteral("tp_operation"),
                   QStringLiteral("SELECT as1.id , as1.cnt, pt.id as id_tp, o.id as id_operation, o.orderby from "
                                  "mnf_proc_tech.proc_tech pt, mnf_app.app_spec as1, cmn_inventory_items.inventory_items "
                                  "ii, mnf_operation.operation o, mnf_operation.operation_type ot where id_ii = ii.id and "
                                  "as1.state=1 and pt.id_inventory_items = ii.id and o.id_proc_tech = pt.id and o.id_type "
                                  "=ot.id and as1.id=:id_app_spec")),
      ral_price(f.dm.ADO_DB, QStringLiteral("ral_price"),
                QStringLiteral("SELECT (so.price*so.cnt_gds)::t_money as price, so.id_stock_out FROM stk_stocks.spec_out so "
                               "where so.id_gds = :ii_id and id_app_spec=:id_app_spec")) {}

DataSet& TForm47::list() const { return dm().spec_out; }

// If the current row is not the paint row of a painted line, its own all_price_gds is returned.
// Otherwise the first row of the same request line with another item is used, or the current cost
// if there is none. For example, clicking the paint row of a 10-piece upright takes the blank
// row's 2085, and onShip adds the paint's 270 (0.5 × 540), giving 2355.
double TForm47::materialLineCost(const DataSet& lines, qint64 requestLine, qint64 paint) {
    const double current = lines.asDouble(QStringLiteral("all_price_gds"));
    if (paint <= 0 || lines.asInt(QStringLiteral("ii_id")) != paint) return current;
    const int item = lines.columnIndex(QStringLiteral("ii_id")), line = lines.columnIndex(QStringLiteral("id_app_spec")),
              cost = lines.columnIndex(QStringLiteral("all_price_gds"));
    for (int r = 0; r < lines.recordCount(); ++r)
        if (lines.cell(r, line).toLongLong() == requestLine && lines.cell(r, item).toLongLong() != paint)
            return lines.cell(r, cost).toDouble();
    return current;
}

void TForm47::onShip() {
    DataSet& lines = list();
    // Nothing happens for an empty list, an id_nom of 7 or an already accepted row, so a second
    // double click on a launched line is silent.
    if (!lines.active() || lines.isEmpty() || lines.asInt(QStringLiteral("id_nom")) == 7 ||
        lines.asBool(QStringLiteral("accept")))
        return;
    if (lines.asInt(QStringLiteral("id_stock")) == 0) {
        ui().error(QStringLiteral("Необходимо указать склад отгрузки ТМЦ!"));
        return;
    }
    // The destructor closes the three queries on every return below, the refusals included.
    struct CloseAtEnd {
        TForm47& f;
        ~CloseAtEnd() {
            f.tp_operation.close();
            f.ral_price.close();
            f.ral_stk.close();
        }
    } closeAtEnd{*this};

    const qint64 requestLine = lines.asInt(QStringLiteral("id_app_spec"));
    const qint64 paint = lines.asInt(QStringLiteral("id_ral"));
    ral_stk.close();
    ral_stk.setParam(QStringLiteral("id_app_spec"), requestLine);
    ral_stk.open();
    // A painted line needs a paint issue line with a store. This is checked before any write, so a
    // refusal leaves the database unchanged.
    if (paint > 0 && (ral_stk.isEmpty() || ral_stk.asInt(QStringLiteral("id_stock")) == 0)) {
        ui().error(QStringLiteral("Необходимо указать склад отгрузки для краски!"));
        return;
    }
    // paintItem stays 0 when the request line has no paint issue line; it keys the paint cost
    // lookup below.
    const qint64 paintItem = ral_stk.isEmpty() ? 0 : ral_stk.asInt(QStringLiteral("id_gds"));

    // The same line launched at two workstations at once gets one set of work orders: the line is
    // locked, and the operations (listed only while the line is in state 1) are read after the lock.
    dm().lock(sql::statement("select as1.state from mnf_app.app_spec as1 where as1.id={} for update", sql::id(requestLine)));
    tp_operation.close();
    tp_operation.setParam(QStringLiteral("id_app_spec"), requestLine);
    tp_operation.open();
    // A line not in state 1 lists no operations. A line that another workstation launched while
    // this one waited on the lock is therefore refused here, and the list is refreshed to show it.
    if (tp_operation.isEmpty()) {
        ui().error(QStringLiteral("Нет операций!"));
        if (lines.active()) refreshKeepingPosition(lines);
        return;
    }
    for (tp_operation.first(); !tp_operation.eof(); tp_operation.next()) {
        dm().cmd_all.execute(sql::statement("INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, "
                                            "cnt, orderby)VALUES({}, {}, {}, 0, {}, {})",
                                            sql::id(requestLine), sql::id(tp_operation.asInt(QStringLiteral("id_tp"))),
                                            sql::id(tp_operation.asInt(QStringLiteral("id_operation"))),
                                            dm().decimal(tp_operation.text(QStringLiteral("cnt"))),
                                            sql::id(tp_operation.asInt(QStringLiteral("orderby")))));
    }
    ral_price.close();
    ral_price.setParam(QStringLiteral("ii_id"), paintItem);
    ral_price.setParam(QStringLiteral("id_app_spec"), requestLine);
    ral_price.open();
    // An empty ral_price gives a paint cost of 0, as for an unpainted line.
    const double paintCost = ral_price.isEmpty() ? 0 : ral_price.asDouble(QStringLiteral("price"));
    dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.spec_out SET accept=true WHERE id_app_spec={}", sql::id(requestLine)));
    // Read from the list row, which still holds the values from before the launch because the
    // refresh comes after.
    const double materialCost = materialLineCost(lines, requestLine, paint);
    dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec SET state=2, gds_price={} WHERE id={}",
                                        dm().computed(materialCost + paintCost), sql::id(requestLine)));
    refreshKeepingPosition(lines);
}
