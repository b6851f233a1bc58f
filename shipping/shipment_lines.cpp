/*
 * Shows and changes the lines of one shipment document. Lines are added through the ready lines
 * window, a deleted line has its reservation undone, and shipping a line takes its stock out and
 * moves the request and document states forward. prepare copies the document header from the
 * shipment list's current row. onShow uses TForm67's Tag to decide which commands apply: Tag 50 is
 * ship-only, any other value allows adding and deleting. Every change calls lockLine first, which
 * locks the document, the request and the line in that order and refuses a line already shipped.
 * Four helper sets then read the remaining quantities and the lowest line states.
 */
#include "shipping/shipment_lines.h"

#include "data/datamodule.h"
#include "data/sql_text.h"
#include "data/list_form.h"
#include "shipping/ready_lines.h"
#include "shipping/shipment_list.h"

TForm69::TForm69(Forms& f)
    : Form(f, QStringLiteral("Спецификация (69)")),
      app_spec(f.dm.ADO_DB, QStringLiteral("app_spec"),
               QStringLiteral("SELECT ii.marka as s_ii, m.s_identification as s_msm, ii1.marka as s_ral, d.s_caption as "
                              "s_stock_out, ii.id as id_ii, case when so.so_state=0 then 'Отгрузка' when so.so_state=1 then "
                              "'Отгружено' else '' end as s_state, so.* FROM stk_stocks.spec_out so, "
                              "cmn_inventory_items.inventory_items ii, cmn_department.department d, "
                              "cmn_inventory_items.inventory_items ii1, cmn_msm.msm m where so.id_stock_out =:id_stock_out "
                              "and ii.id = so.id_gds and so.id_stock = d.id and ii1.id=so.id_ral and m.id =ii.id_msm order "
                              "by s_ii, id")),
      all_shipped(f.dm.ADO_DB, QStringLiteral("all_shipped"),
                  QStringLiteral("select cnt - shipped as all_shipped from mnf_app.app_spec_ship ash where id_ii = :id_ii "
                                 "and id_ral=:id_ral and id_app_doc =:id_app_doc")),
      all_sh_app_doc(f.dm.ADO_DB, QStringLiteral("all_sh_app_doc"),
                     QStringLiteral("select min(state) as min_state from mnf_app.app_spec ad where id_app_doc =:id_app_doc")),
      all_sh_so(f.dm.ADO_DB, QStringLiteral("all_sh_so"),
                QStringLiteral("select min(so_state) as min_state from stk_stocks.spec_out ad where id_stock_out "
                               "=:id_stock_out")),
      left_on_lines(f.dm.ADO_DB, QStringLiteral("left_on_lines"),
                    QStringLiteral("select (select count(so.id) from stk_stocks.spec_out so where so.id_stock_out<>0 and "
                                   "so.id_gds=:id_ii and so.id_ral=:id_ral and so.id_app_doc=:id_app_doc) as on_lines, "
                                   "(select ash.cnt-ash.shipped from mnf_app.app_spec_ship ash where ash.id_ii=:id_ii and "
                                   "ash.id_ral=:id_ral and ash.id_app_doc=:id_app_doc) as not_on_lines, (select "
                                   "count(a.id) filter (where a.state=4) from mnf_app.app_spec a where a.id_ii=:id_ii and "
                                   "a.id_ral=:id_ral and a.id_app_doc=:id_app_doc) as in_shipment, (select count(a.id) "
                                   "filter (where a.state=5) from mnf_app.app_spec a where a.id_ii=:id_ii and "
                                   "a.id_ral=:id_ral and a.id_app_doc=:id_app_doc) as shipped")) {
    Tag = 67;
    // The document parameter has the value 0 from the start.
    app_spec.setParam(QStringLiteral("id_stock_out"), qint64(0));
}

void TForm69::prepare(const DataSet& shipments) {
    Tag = 67;
    // The header ids, state and texts all come from the shipment list's current row.
    shipmentId = shipments.asInt(QStringLiteral("id"));
    personId = shipments.asInt(QStringLiteral("id_person"));
    contractorId = shipments.asInt(QStringLiteral("id_jur_pers"));
    departmentId = shipments.asInt(QStringLiteral("id_department"));
    shipmentState = int(shipments.asInt(QStringLiteral("state")));
    number = shipments.text(QStringLiteral("id"));
    contractor = shipments.text(QStringLiteral("jp_caption")).trimmed();
    date = shortDate(shipments.text(QStringLiteral("date_out")));
    person = shipments.text(QStringLiteral("p_caption")).trimmed();
}

void TForm69::onShow() {
    // With TForm67's Tag at 50, lines may be shipped but not added or deleted; any other Tag
    // allows the reverse.
    const bool storekeeper = forms.get<TForm67>().Tag == 50;
    addEnabled = deleteEnabled = !storekeeper;
    shipVisible = storekeeper;
    // A shipped document, state 1, allows none of the three commands.
    if (shipmentState == 1) addEnabled = deleteEnabled = shipEnabled = false;
}

// Turns all three commands on again; onShow's rules narrow them at the next showing.
void TForm69::enableCommands() { addEnabled = deleteEnabled = shipEnabled = true; }

void TForm69::refreshLines() {
    // The current row is remembered across the refresh, so the user stays on the same line.
    const RecordPosition position(app_spec);
    app_spec.refresh();
    position.restore(app_spec);
}

void TForm69::onAdd() {
    if (!addEnabled) return;
    forms.get<TForm70>().chooseFor(shipmentId, personId, [this] {
        // Closed and opened again to read the line that TForm70 has just inserted.
        app_spec.close();
        app_spec.open();
    });
}

bool TForm69::lockLine(qint64 line, qint64 request) {
    // The document and the request first: what closes them reads all their lines afterwards.
    dm().lock(sql::statement("select state from stk_stocks.stock_out where id={} for no key update", sql::id(shipmentId)));
    dm().lock(sql::statement("select state from mnf_app.app_doc where id={} for no key update", sql::id(request)));
    // The line is locked last and its so_state read again, since another workstation may have
    // shipped or deleted it. A missing row counts as not open.
    DataSet& fresh = dm().control(sql::statement("select so_state from stk_stocks.spec_out where id={} for update", sql::id(line)));
    const bool open = !fresh.isEmpty() && fresh.asInt(QStringLiteral("so_state")) == 0;
    dm().Control.close();
    if (open) return true;
    // On a refusal the list is refreshed so the line shows its current state.
    ui().error(kLineShippedElsewhere);
    refreshLines();
    return false;
}

void TForm69::onDelete() {
    if (!deleteEnabled || !app_spec.active() || app_spec.isEmpty()) return;
    // Only unshipped lines, so_state 0, can be deleted.
    if (app_spec.asInt(QStringLiteral("so_state")) != 0) {
        ui().error(QStringLiteral("Невозможно удалить принятую в работу строку спецификации!"));
        return;
    }
    // The position is taken before the question so it can be restored after the refresh.
    const RecordPosition position(app_spec);
    if (!ui().ask(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question)) return;
    const qint64 line = app_spec.asInt(QStringLiteral("id")), doc = app_spec.asInt(QStringLiteral("id_app_doc"));
    const sql::Value id = sql::id(line), item = sql::id(app_spec.asInt(QStringLiteral("id_ii"))),
                     ral = sql::id(app_spec.asInt(QStringLiteral("id_ral"))), request = sql::id(doc),
                     store = sql::id(app_spec.asInt(QStringLiteral("id_stock"))),
                     quantity = dm().decimal(app_spec.text(QStringLiteral("cnt_gds")));
    if (!lockLine(line, doc)) return;
    // Undoes what reserve() wrote: the line goes, and shipped and the store's reserve drop by its
    // quantity. For example, a 5-unit line takes shipped from 8 to 3 and reserve from 5 to 0.
    dm().cmd_all.execute(sql::statement("delete from  stk_stocks.spec_out where id={}", id));
    dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec_ship SET shipped=shipped-{} WHERE id_ii={} AND id_ral={} AND id_app_doc={}",
                                        quantity, item, ral, request));
    dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET reserve=reserve-{} where id_ii={} and id_ral={} and id_stock={}",
                                        quantity, item, ral, store));
    // The set is not refreshed yet, so its current row still holds the deleted line's product and
    // colour.
    restoreRequestStates(app_spec.asInt(QStringLiteral("id_ii")), app_spec.asInt(QStringLiteral("id_ral")), doc);
    app_spec.refresh();
    // The ready lines window, if it is open, reads again so its shipped and free numbers match.
    DataSet& ready = forms.get<TForm70>().app_spec;
    if (ready.active()) ready.refresh();
    position.restore(app_spec);
}

void TForm69::restoreRequestStates(qint64 product, qint64 colour, qint64 doc) {
    left_on_lines.close();
    left_on_lines.setParam(QStringLiteral("id_ii"), product);
    left_on_lines.setParam(QStringLiteral("id_ral"), colour);
    left_on_lines.setParam(QStringLiteral("id_app_doc"), doc);
    // Four figures for this product, colour and request: the count of lines still on any shipment,
    // the quantity ordered but not on lines, and the counts of request lines in state 4 and in
    // state 5.
    left_on_lines.open();
    const bool noneOnLines = left_on_lines.asInt(QStringLiteral("on_lines")) == 0;
    const bool orderNotOnLines = left_on_lines.asDouble(QStringLiteral("not_on_lines")) > 0;
    const bool inShipment = left_on_lines.asInt(QStringLiteral("in_shipment")) > 0;
    const bool shipped = left_on_lines.asInt(QStringLiteral("shipped")) > 0;
    left_on_lines.close();
    const sql::Value item = sql::id(product), ral = sql::id(colour), request = sql::id(doc);
    // Nothing of it on a shipment any more: the lines are ready again, as before the first was put on.
    if (noneOnLines && inShipment)
        dm().cmd_all.execute(sql::statement(
            "UPDATE mnf_app.app_spec SET state=3 WHERE id_ii={} AND id_ral={} AND id_app_doc={} AND state=4", item, ral, request));
    // Shipped before the whole order was on shipment lines no longer holds: the rest is offered for
    // shipment again, and the request is no longer shipped.
    if (!noneOnLines && orderNotOnLines && shipped) {
        dm().cmd_all.execute(sql::statement(
            "UPDATE mnf_app.app_spec SET state=4 WHERE id_ii={} AND id_ral={} AND id_app_doc={} AND state=5", item, ral, request));
        dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_doc SET state=0 WHERE id={} AND state=1", request));
    }
}

void TForm69::onShip() {
    // Only the storekeeper sees Отгрузить, and it is enabled only while the document is open.
    if (!shipVisible || !shipEnabled) return;
    shipCurrent();
}

void TForm69::onDoubleClick() {
    if (!app_spec.active() || app_spec.isEmpty() || app_spec.asInt(QStringLiteral("so_state")) != 0) return;
    // A storekeeper's double click flips the line's accept flag under the locks, then ships the
    // line.
    if (forms.get<TForm67>().Tag == 50) {
        const qint64 id = app_spec.asInt(QStringLiteral("id"));
        if (!lockLine(id, app_spec.asInt(QStringLiteral("id_app_doc")))) return;
        dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.spec_out SET accept=(not accept) where id={}", sql::id(id)));
        refreshLines();
    }
    // Ships in either mode, whether "Отгрузить" is shown and enabled or not.
    shipCurrent();
}

void TForm69::shipCurrent() {
    // Only an unshipped current line is shipped.
    if (!app_spec.active() || app_spec.isEmpty() || app_spec.asInt(QStringLiteral("so_state")) != 0) return;
    const RecordPosition position(app_spec);
    const qint64 line = app_spec.asInt(QStringLiteral("id")), product = app_spec.asInt(QStringLiteral("id_ii")),
                 colour = app_spec.asInt(QStringLiteral("id_ral")), doc = app_spec.asInt(QStringLiteral("id_app_doc"));
    const sql::Value id = sql::id(line), item = sql::id(product), ral = sql::id(colour), request = sql::id(doc),
                     store = sql::id(app_spec.asInt(QStringLiteral("id_stock"))),
                     quantity = dm().decimal(app_spec.text(QStringLiteral("cnt_gds")));
    // Values are taken from the row first, because lockLine refreshes the set when it refuses.
    if (!lockLine(line, doc)) return;
    all_shipped.close();
    all_shipped.setParam(QStringLiteral("id_ii"), product);
    all_shipped.setParam(QStringLiteral("id_ral"), colour);
    all_shipped.setParam(QStringLiteral("id_app_doc"), doc);
    all_shipped.open();
    // Nothing left to put on shipment lines; more than ordered (an excess made and shipped) counts
    // the same.
    const bool allOnLines = all_shipped.asDouble(QStringLiteral("all_shipped")) <= 0;
    all_shipped.close();
    if (allOnLines) {
        // Every request line of this product and colour moves from state 4 to 5.
        dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec SET state=5 WHERE id_ii={} AND id_ral={} AND id_app_doc={} AND state=4",
                                            item, ral, request));
        all_sh_app_doc.close();
        all_sh_app_doc.setParam(QStringLiteral("id_app_doc"), doc);
        all_sh_app_doc.open();
        // The request counts as shipped once its lowest line state is 5. For example, line states
        // 5, 5, 4 give a minimum of 4, so it is not shipped.
        const bool requestShipped = all_sh_app_doc.asInt(QStringLiteral("min_state")) == 5;
        all_sh_app_doc.close();
        if (requestShipped)
            dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_doc SET state=1 WHERE id={}", request));
    }
    // The line is marked shipped and the goods leave the store: count and reserve both drop by its
    // quantity. For example, count 20 and reserve 5 with a 5-unit line become 15 and 0.
    dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.spec_out SET so_state=1 where id={}", id));
    dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET count=count-{}, reserve=reserve-{} where id_ii={} and id_ral={} and id_stock={}",
                                        quantity, quantity, item, ral, store));
    all_sh_so.close();
    all_sh_so.setParam(QStringLiteral("id_stock_out"), shipmentId);
    all_sh_so.open();
    // The document counts as shipped when its lowest line state is 1, that is, when every line is
    // shipped.
    const bool documentShipped = all_sh_so.asInt(QStringLiteral("min_state")) == 1;
    all_sh_so.close();
    if (documentShipped) {
        dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock_out SET state=1 WHERE id={}", sql::id(shipmentId)));
        // A shipped document offers nothing more.
        shipmentState = 1;
        addEnabled = deleteEnabled = shipEnabled = false;
    }
    app_spec.refresh();
    position.restore(app_spec);
}
