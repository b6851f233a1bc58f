/*
 * Lists made request lines that are taken into the store and, when opened from a shipment
 * document, puts a chosen quantity of one line onto that document. chooseFor switches to mode 1
 * with an employee filter and a callback. onChoose asks TForm71 for a quantity and store, and
 * putOnShipment passes them to reserve(). reserve() locks and reads again the document, request,
 * ledger and stock rows, then inserts the shipment line and raises the shipped and reserved
 * counts. A ScopeExit in chooseFor closes the list and puts the mode and callback back however the
 * showing ends.
 */
#include "shipping/ready_lines.h"

#include "data/datamodule.h"
#include "data/number_text.h"
#include "data/scope_exit.h"
#include "shipping/shipment_quantity.h"

TForm70::TForm70(Forms& f)
    : Form(f, QStringLiteral("Спецификация (70)")),
      app_spec(f.dm.ADO_DB, QStringLiteral("app_spec"),
               QStringLiteral("select ad.id as id_app_doc, jp.s_full_caption, m.s_identification, ii.marka as "
                              "ii_s_caption, ii1.marka as ral_s_caption,p.s_caption as p_s_caption, as1.price, "
                              "sum(as1.done) as done, ash.shipped, sum(as1.done)-ash.shipped as done_shipped, ash.cnt, "
                              "(select sum(s.count-s.reserve) from stk_stocks.stock s where s.id_ii=as1.id_ii and "
                              "s.id_ral=as1.id_ral) as stk_cnt, ad.d_out, as1.id_ii, ad.id_person, as1.id_ral from "
                              "mnf_app.app_spec as1,cmn_inventory_items.inventory_items ii, cmn_msm.msm m, mnf_app.app_doc "
                              "ad, cmn_contractor.jur_person jp,cmn_inventory_items.inventory_items ii1, "
                              "cmn_contractor.person p, mnf_app.app_spec_ship ash where(as1.state=3 or as1.state=4) and "
                              "as1.accept_stock =2 and as1.id_ii = ii.id and m.id = ii.id_msm and ad.id =as1.id_app_doc "
                              "and jp.id = ad.id_jur_person and as1.id_ral = ii1.id and ad.id_person = p.id and ash.id_ii "
                              "= as1.id_ii and ash.id_ral = as1.id_ral and ash.id_app_doc = as1.id_app_doc group by "
                              "jp.s_full_caption, m.s_identification, ii.marka, ii1.marka, ash.shipped,as1.id_ii,as1.id_ral,"
                              "ad.id_person,ad.d_out, as1.price, as1.cost_price,as1.id_ii,p.s_caption, ad.id, ash.cnt "
                              "order by d_out, p.s_caption, ii.marka")) {}

void TForm70::showFromMenu() {
    // Mode 0 without a filter: Tag decides whether onChoose acts and whether the view enables
    // Выбрать.
    Tag = 0;
    app_spec.setFiltered(false);
    allTicked = true;
    // Выбрать stays off during the modal showing and is turned back on afterwards.
    chooseEnabled = false;
    app_spec.open();
    ui().showModal(*this);
    chooseEnabled = true;
    app_spec.close();
}

void TForm70::chooseFor(qint64 shipment, qint64 person, std::function<void()> put) {
    // The previous mode is put back afterwards, not reset to 0.
    const int previousMode = Tag;
    Tag = 1;
    shipment_ = shipment;
    put_ = std::move(put);
    // The employee filter stays for "Все" unticked at the next showing from the main menu.
    const ScopeExit restore([this, previousMode] {
        app_spec.close();
        shipment_ = 0;
        put_ = nullptr;
        Tag = previousMode;
    });
    // For example, person 12 gives the filter id_person=12, which onAllClicked keeps after the
    // window closes.
    app_spec.setFilter(QStringLiteral("id_person=") + QString::number(person));
    app_spec.setFiltered(true);
    app_spec.open();
    allTicked = false;
    chooseEnabled = true;
    ui().showModal(*this);
}

void TForm70::onAllClicked() {
    // Unticked: the employee filter the shipment document set, if any.
    app_spec.setFiltered(!allTicked && !app_spec.filter().isEmpty());
}

void TForm70::onChoose() {
    // Acts only in mode 1, with Выбрать enabled and a current row.
    if (Tag != 1 || !chooseEnabled || !app_spec.active() || app_spec.isEmpty()) return;
    // Nothing is left to ship on this row, which is made minus what is already on shipment lines:
    // 10 made and 10 shipped gives 0, so no quantity window opens.
    if (app_spec.asInt(QStringLiteral("done_shipped")) <= 0) return;
    // TForm71 gets the document number, the free amount as text and as a number, the product and
    // the colour. An empty result means the window was cancelled.
    const std::optional<ShipmentQuantity> chosen = forms.get<TForm71>().ask(
        QString::number(shipment_), displayNumber(app_spec.text(QStringLiteral("done_shipped"))),
        app_spec.asDouble(QStringLiteral("done_shipped")), app_spec.asInt(QStringLiteral("id_ii")),
        app_spec.asInt(QStringLiteral("id_ral")));
    if (chosen) putOnShipment(shipment_, chosen->quantity, chosen->store);
}

void TForm70::putOnShipment(qint64 shipment, double quantity, qint64 store) {
    // Nothing is written for a non-positive id or quantity, or without a current row.
    if (shipment <= 0 || quantity <= 0 || store <= 0 || !app_spec.active() || app_spec.isEmpty()) return;
    // The caller's callback and closing the window follow only a successful reserve.
    if (!reserve(shipment, quantity, store)) return;
    if (put_) put_();
    close();
}

// Another workstation may have put the same quantity on a shipment, or reserved the same stock,
// since the quantity was typed: the document, the request, the ledger row and the stock row are
// locked and what is left and free is read again.
bool TForm70::reserve(qint64 shipmentId, double quantity, qint64 storeId) {
    // Ids and price are taken from the current row before any locking.
    const sql::Value item = sql::id(app_spec.asInt(QStringLiteral("id_ii"))), ral = sql::id(app_spec.asInt(QStringLiteral("id_ral"))),
                     request = sql::id(app_spec.asInt(QStringLiteral("id_app_doc"))),
                     price = dm().decimal(app_spec.text(QStringLiteral("price"))), store = sql::id(storeId),
                     q = dm().computed(quantity), shipment = sql::id(shipmentId);
    // The document row is locked and its state read again.
    DataSet& doc = dm().control(sql::statement("select state from stk_stocks.stock_out where id={} for no key update", shipment));
    // A missing row counts the same as one no longer open, which is any state but 0.
    const bool open = !doc.isEmpty() && doc.asInt(QStringLiteral("state")) == 0;
    dm().Control.close();
    if (!open) {
        ui().error(QStringLiteral("Заявка на отгрузку № %1 уже отгружена или удалена на другом рабочем месте.").arg(shipmentId));
        return false;
    }
    // The request is locked after the document, the same order that lockLine uses for shipment
    // lines.
    dm().lock(sql::statement("select state from mnf_app.app_doc where id={} for no key update", request));
    // The request's lines of the product and colour before the stock row: a finished-goods receipt
    // holds its line while it waits for the stock row, so taking them the other way round would
    // leave each waiting for the other.
    dm().lock(sql::statement("select as1.id from mnf_app.app_spec as1 where as1.id_ii={} and as1.id_ral={} and "
                             "as1.id_app_doc={} order by as1.id for update",
                             item, ral, request));
    // This reads what is left to ship at this row's price, with the ledger row locked. For
    // example, 12 made at this price and 8 shipped leaves at most 4.
    DataSet& left = dm().control(
        sql::statement("select (select sum(as1.done) from mnf_app.app_spec as1 where as1.id_ii=ash.id_ii and "
                       "as1.id_ral=ash.id_ral and as1.id_app_doc=ash.id_app_doc and (as1.state=3 or as1.state=4) and "
                       "as1.accept_stock=2 and as1.price={})-ash.shipped as done_shipped from mnf_app.app_spec_ship ash "
                       "where ash.id_ii={} and ash.id_ral={} and ash.id_app_doc={} for update",
                       price, item, ral, request));
    const double demand = left.asDouble(QStringLiteral("done_shipped"));
    dm().Control.close();
    if (quantity > demand) {
        ui().error(kMoreThanDemand);
        // On a refusal the list is read again so the user sees current numbers.
        app_spec.refresh();
        return false;
    }
    DataSet& stock = dm().control(
        sql::statement("select count-reserve as cnt from stk_stocks.stock where id_ii={} and id_ral={} and id_stock={} for update", item,
                       ral, store));
    // With no stock row in that store nothing is free, so any positive quantity is refused.
    const double free = stock.isEmpty() ? 0 : stock.asDouble(QStringLiteral("cnt"));
    dm().Control.close();
    if (quantity > free) {
        ui().error(kNotEnoughStock);
        app_spec.refresh();
        return false;
    }
    // The four writes add the shipment line, move the request lines of this product and colour
    // from state 3 to 4, raise shipped, and raise the store's reserve. shipCurrent and onDelete
    // later take the same quantity off again.
    dm().cmd_all.execute(sql::statement("INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, id_app_spec, "
                                        "id_app_doc, id_stock, id_ral)VALUES({}, {}, {}, {}, 0, {}, {}, {})",
                                        item, shipment, q, price, request, store, ral));
    dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec SET state=4  WHERE id_ii={} AND id_ral={} AND id_app_doc={} AND state=3",
                                        item, ral, request));
    dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec_ship SET shipped=shipped+{} WHERE id_ii={} AND id_ral={} AND id_app_doc={}",
                                        q, item, ral, request));
    dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET reserve=reserve+{} where id_ii={} and id_ral={} and id_stock={}", q,
                                        item, ral, store));
    return true;
}
