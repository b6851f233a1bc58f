/*
 * Lets a receipt order take purchase lines that are waiting to be bought (state 1). pickFor opens
 * the list and shows it modally. Afterwards it closes the list and forgets the order and the
 * callback. onChoose turns each selected line that is still waiting into an incoming stock line of
 * that order, sets it to state 2, calls the callback and names the lines that were already taken.
 */
#include "stock/purchase_line_picker.h"

#include "data/datamodule.h"
#include "data/scope_exit.h"

TForm65::TForm65(Forms& f)
    : Form(f, QStringLiteral("Заявки на закупку (65)")),
      purchase_spec(f.dm.ADO_DB, QStringLiteral("purchase_spec"),
                    QStringLiteral("SELECT ps.id, ps.id_gds as id_ii, ii.marka ii_s_caption, ii.id_msm, m.s_identification "
                                   "as msm_s_caption, cnt, id_purchase_doc, ps.state, ps.gds_price, case when ps.state=0 "
                                   "then 'Оформление' when ps.state=1 then 'Закупка' else 'На складе' end as s_state FROM "
                                   "stk_purchase.purchase_spec ps left join cmn_inventory_items.inventory_items ii on "
                                   "ps.id_gds = ii.id left join cmn_msm.msm m on m.id = ii.id_msm where state=1")) {}

void TForm65::pickFor(qint64 order, std::function<void()> taken) {
    order_ = order;
    taken_ = std::move(taken);
    // Resets the list, order and callback however the showing ends.
    const ScopeExit restore([this] {
        purchase_spec.close();
        order_ = 0;
        taken_ = nullptr;
    });
    purchase_spec.open();
    ui().showModal(*this);
}

// Each showing starts with no rows selected.
void TForm65::onShow() { selection.clear(); }

void TForm65::onChoose() {
    // With no list, no rows or no selection, nothing is written and the window stays open.
    if (!purchase_spec.active() || purchase_spec.isEmpty() || selection.isEmpty()) return;
    const sql::Value order = sql::id(order_);
    QStringList taken;
    for (int recNo : selection) {
        purchase_spec.setRecNo(recNo);
        const sql::Value id = sql::id(purchase_spec.asInt(QStringLiteral("id")));
        // Another workstation may have taken the line into its own order meanwhile: it is locked and
        // its state read again, so a purchase is received once.
        DataSet& fresh = dm().control(sql::statement("select ps.state from stk_purchase.purchase_spec ps where ps.id={} for update", id));
        const bool waiting = !fresh.isEmpty() && fresh.asInt(QStringLiteral("state")) == 1;
        // The shared control result is closed before anything is written for this line.
        dm().Control.close();
        // A line gone from the table or no longer in state 1 is only named in the message below,
        // not received.
        if (!waiting) {
            taken << purchase_spec.text(QStringLiteral("ii_s_caption")).trimmed();
            continue;
        }
        dm().cmd_all.execute(sql::statement("INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price, "
                                            "id_purchase_spec) VALUES({}, {}, {}, {}, {}, {})",
                                            sql::id(purchase_spec.asInt(QStringLiteral("id_ii"))), order,
                                            sql::id(purchase_spec.asInt(QStringLiteral("id_msm"))),
                                            dm().decimal(purchase_spec.text(QStringLiteral("cnt"))),
                                            dm().decimal(purchase_spec.text(QStringLiteral("gds_price"))), id));
        dm().cmd_all.execute(sql::statement("UPDATE stk_purchase.purchase_spec SET state=2 WHERE id={}", id));
    }
    // The callback runs once after the loop, even when no line was received.
    if (taken_) taken_();
    selection.clear();
    if (!taken.isEmpty())
        ui().message(QStringLiteral("Эти строки уже взяты в другой приходный ордер на другом рабочем месте: %1.")
                         .arg(taken.join(QStringLiteral(", "))),
                     QStringLiteral("Сообщение"), Icon::Information);
    // The window closes after each completed choice, whether or not lines were skipped.
    close();
}
