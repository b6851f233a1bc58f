/*
 * Runs the lines window of one purchase request. takeRequest copies the request's id, state,
 * supplier and header texts from the list row. purchase_spec lists the lines with material, unit
 * and a state caption, and cnt_purchase counts lines still being drawn up. Each change first
 * checks the state the window shows; stillAsShown then locks the line and request and confirms
 * nothing changed elsewhere before the statement runs and the list is reread in place.
 * onCloseQuery moves the request to state 1 once no line is left unapproved.
 */
#include "purchasing/purchase_lines.h"

#include "data/datamodule.h"
#include "purchasing/purchase_line_card.h"
#include "purchasing/purchase_list.h"
#include "purchasing/purchase_value_card.h"
#include "requests/request_lines.h"

// s_state names state 0, state 1 and every other value; the left joins keep a line whose item or
// unit row is missing, with empty captions.
TForm62::TForm62(Forms& f)
    : Form(f, QStringLiteral("Заявка на закупку (62)")),
      purchase_spec(f.dm.ADO_DB, QStringLiteral("purchase_spec"),
                    QStringLiteral("SELECT ps.id, id_item as id_ii, ii.marka ii_s_caption, ii.id_msm, m.s_identification as "
                                   "msm_s_caption,  cnt, ps.cnt_need, id_purchase_doc, ps.state, ps.gds_price, case when "
                                   "ps.state=0 then 'Оформление' when ps.state=1 then 'Закупка' else 'На складе' end as "
                                   "s_state FROM stk_purchase.purchase_spec ps left join cmn_inventory_items.inventory_items "
                                   "ii on ps.id_gds = ii.id left join cmn_msm.msm m on m.id = ii.id_msm where "
                                   "ps.id_purchase_doc = :id_purchase_doc order by ii_s_caption, ps.id")),
      cnt_purchase(f.dm.ADO_DB, QStringLiteral("cnt_purchase"),
                   QStringLiteral("select count(*) as cnt from stk_purchase.purchase_spec ps, stk_purchase.purchase_doc pd "
                                  "where ps.state =0 and ps.id_purchase_doc =:id_purchase_doc and pd.state =0 and "
                                  "pd.id=ps.id_purchase_doc")) {}

void TForm62::takeRequest(const DataSet& doc) {
    requestId = doc.asInt(QStringLiteral("id"));
    requestState = doc.asInt(QStringLiteral("state"));
    supplierId = doc.asInt(QStringLiteral("id_jur_person"));
    numberText = doc.text(QStringLiteral("id"));
    supplierText = doc.text(QStringLiteral("s_jp_caption")).trimmed();
    deliveryText = dateShown(doc.text(QStringLiteral("d_in")));
    personText = doc.text(QStringLiteral("s_person_caption")).trimmed();
}

bool TForm62::lineEditable() const {
    // An approved line (state 1) may still be edited; only an empty list, a line in store (2) or a
    // request past drawing up blocks it.
    return requestState == 0 && !purchase_spec.isEmpty() && purchase_spec.asInt(QStringLiteral("state")) != 2;
}

bool TForm62::stillAsShown(qint64 lineId, qint64 shownState) {
    DataSet& locked = dm().control(sql::statement("select ps.state, pd.state as doc_state from stk_purchase.purchase_spec ps, "
                                                  "stk_purchase.purchase_doc pd where ps.id={} and pd.id=ps.id_purchase_doc "
                                                  "for update",
                                                  sql::id(lineId)));
    // No row, as when the line was deleted elsewhere, counts as changed.
    const bool same = !locked.isEmpty() && locked.asInt(QStringLiteral("state")) == shownState &&
                      locked.asInt(QStringLiteral("doc_state")) == 0;
    locked.close();
    if (!same) {
        ui().error(kChangedElsewhere);
        refreshKeepingPosition(purchase_spec);
    }
    return same;
}

void TForm62::onAdd() {
    if (!addEnabled || requestState != 0) return;
    TForm63& card = forms.get<TForm63>();
    card.prepareNew(requestId);
    // dm().msm is open only while the modal card is shown.
    dm().msm.open();
    ui().showModal(card);
    dm().msm.close();
}

void TForm62::onToggle() {
    if (purchase_spec.isEmpty() || requestState != 0) return;
    // Price is checked before the supplier, and the supplier is the one taken when the window
    // opened.
    if (purchase_spec.asDouble(QStringLiteral("gds_price")) == 0) {
        ui().error(QStringLiteral("Цена не может быть 0!"));
        return;
    }
    if (supplierId == 0) {
        ui().error(QStringLiteral("Необходимо указать контрагента!"));
        return;
    }
    const qint64 state = purchase_spec.asInt(QStringLiteral("state"));
    if (state == 2) return;
    const qint64 line = purchase_spec.asInt(QStringLiteral("id"));
    // A line taken into a receipt order meanwhile must not go back to drawing up.
    if (!stillAsShown(line, state)) return;
    // State 0 becomes 1 and state 1 becomes 0.
    dm().cmd_all.execute(sql::statement("UPDATE stk_purchase.purchase_spec SET state={} WHERE id={}", sql::id(state == 0 ? 1 : 0),
                                        sql::id(line)));
    refreshKeepingPosition(purchase_spec);
}

void TForm62::onDelete() {
    if (!deleteEnabled || requestState != 0 || purchase_spec.isEmpty()) return;
    const qint64 state = purchase_spec.asInt(QStringLiteral("state"));
    if (state == 2) return;
    if (state != 0) {
        ui().error(QStringLiteral("Невозможно удалить принятую строку спецификации!"));
        return;
    }
    const qint64 line = purchase_spec.asInt(QStringLiteral("id"));
    // The position is taken before the question and restored after the refresh, so the list
    // returns to where it stood.
    const RecordPosition position(purchase_spec);
    if (!ui().ask(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question)) return;
    // The lock comes after the answer because the question can stay open while another workstation
    // changes the line.
    if (!stillAsShown(line, state)) return;
    dm().cmd_all.execute(sql::statement("delete from stk_purchase.purchase_spec where id={}", sql::id(line)));
    purchase_spec.refresh();
    position.restore(purchase_spec);
}

// Mode 1 opens TForm66 for the quantity and mode 0 for the price; either way it is handed
// purchase_spec with the line current.
void TForm62::onQuantity() { editValue(1); }

void TForm62::onPrice() { editValue(0); }

void TForm62::editValue(int mode) {
    if (!lineEditable()) return;
    TForm66& card = forms.get<TForm66>();
    card.prepare(mode, purchase_spec);
    ui().showModal(card);
}

bool TForm62::onCloseQuery() {
    auto unapproved = [this] {
        cnt_purchase.close();
        cnt_purchase.setParam(QStringLiteral("id_purchase_doc"), requestId);
        cnt_purchase.open();
        const qint64 n = cnt_purchase.asInt(QStringLiteral("cnt"));
        cnt_purchase.close();
        return n;
    };
    // When unapproved lines remain, or the request is already past drawing up, the request list is
    // read again and the window closes without asking.
    if (unapproved() > 0 || requestState != 0) {
        forms.get<TForm60>().reread();
        return true;
    }
    if (!ui().ask(QStringLiteral("После закрытия окна редактирование спецификации будет невозможно. Закрыть окно?"),
                  QStringLiteral("Запрос"), Icon::Question))
        return false;
    // A line withdrawn at another workstation while the question was open keeps the request open.
    DataSet& locked = dm().control(
        sql::statement("select pd.state from stk_purchase.purchase_doc pd where pd.id={} for update", sql::id(requestId)));
    // If another workstation already moved the request on, nothing is written and the window
    // closes all the same.
    const bool drawnUp = !locked.isEmpty() && locked.asInt(QStringLiteral("state")) == 0;
    locked.close();
    if (drawnUp) {
        // The count is taken again only now that the request row is locked.
        if (unapproved() > 0) {
            ui().error(kChangedElsewhere);
            refreshKeepingPosition(purchase_spec);
            return false;
        }
        dm().cmd_all.execute(sql::statement("UPDATE stk_purchase.purchase_doc SET state=1 WHERE id={}", sql::id(requestId)));
    }
    // The state is also set locally, so a second onCloseQuery closes without asking again.
    requestState = 1;
    forms.get<TForm60>().reread();
    return true;
}
