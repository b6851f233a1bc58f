/*
 * Lists purchase requests from one query that joins each request with its supplier and performer
 * captions, a state caption (0 "Оформление", 1 "Закупка", 2 "Готово", else empty) and the sum of
 * gds_price×cnt over its lines, newest d_date first. Change and delete act only on requests whose
 * state is above 0, the supplier cell only on state 0. Opening the lines hands the current request
 * to TForm62, editable only in state 0, and puts that form back to its defaults after it closes.
 */
#include "purchasing/purchase_list.h"

#include "data/datamodule.h"
#include "purchasing/purchase_card.h"
#include "purchasing/purchase_lines.h"
#include "refdata/contractor_list.h"

TForm60::TForm60(Forms& f)
    : ListForm(f, QStringLiteral("Заявки на закупку (60)")),
      purchase_doc(f.dm.ADO_DB, QStringLiteral("purchase_doc"),
                   QStringLiteral("SELECT distinct pd.*, jp.s_full_caption s_jp_caption, p.s_caption s_person_caption, "
                                  "case when pd.state=0 then 'Оформление' when pd.state=1 then 'Закупка' when "
                                  "pd.state=2 then 'Готово' else '' end as s_state, (select sum(ps.gds_price*ps.cnt) "
                                  "from stk_purchase.purchase_spec ps  where ps.id_purchase_doc = pd.id) as all_price "
                                  "FROM stk_purchase.purchase_doc pd left join cmn_contractor.jur_person jp on "
                                  "pd.id_jur_person = jp.id  left join cmn_contractor.person p on pd.id_person = p.id   "
                                  "order by d_date desc")) {}

void TForm60::reread() {
    // A closed list stays closed: the supplier callback may call this after the list was shut.
    if (purchase_doc.active()) refreshKeepingPosition(purchase_doc);
}

void TForm60::onAdd() { addWith(forms.get<TForm61>()); }

void TForm60::onChange() {
    // A request being drawn up is changed through its lines and the supplier cell only.
    if (purchase_doc.isEmpty() || purchase_doc.asInt(QStringLiteral("state")) <= 0) return;
    changeWith(forms.get<TForm61>());
}

void TForm60::onDelete() {
    // Same guard as onChange: requests in state 0 or below and an empty list are left alone.
    if (purchase_doc.isEmpty() || purchase_doc.asInt(QStringLiteral("state")) <= 0) return;
    // Taken before the question and the delete so that, deleted or not, the cursor comes back to
    // the same row number after the refresh.
    const RecordPosition position(purchase_doc);
    if (!ui().ask(QStringLiteral("Удалить заявку (будут удалены все строки спецификации)?"), QStringLiteral("Удаление"),
                  Icon::Question))
        return;
    // The database refuses a request whose lines were taken into receipt orders; its message is
    // shown and the list stays as it was.
    dm().cmd_all.execute(sql::statement("delete from stk_purchase.purchase_doc where id={}",
                                        sql::id(purchase_doc.asInt(QStringLiteral("id")))));
    purchase_doc.refresh();
    position.restore(purchase_doc);
}

void TForm60::onOpenLines() {
    if (purchase_doc.isEmpty()) return;
    TForm62& lines = forms.get<TForm62>();
    lines.takeRequest(purchase_doc);
    // Example: request state 0 gives Tag 1 with Add and Delete enabled; state 1 or 2 gives Tag 0
    // with both disabled.
    const bool drawnUp = lines.requestState == 0;
    lines.Tag = drawnUp ? 1 : 0;
    lines.addEnabled = lines.deleteEnabled = drawnUp;
    // Closed before the parameter changes so that open reads the lines of this request and not the
    // previous one.
    lines.purchase_spec.close();
    lines.purchase_spec.setParam(QStringLiteral("id_purchase_doc"), lines.requestId);
    lines.purchase_spec.open();
    ui().showModal(lines);
    // After the modal window closes the flags go back to true and the lines close, so the next
    // opening starts from the same state.
    lines.addEnabled = lines.deleteEnabled = true;
    lines.purchase_spec.close();
}

void TForm60::onSupplier() {
    if (purchase_doc.isEmpty() || purchase_doc.asInt(QStringLiteral("state")) != 0) return;
    // Read now and captured by value, since the callback runs later, when a contractor is picked.
    const qint64 request = purchase_doc.asInt(QStringLiteral("id"));
    // The list keeps the commands and captions it has; only its mode says whom it serves.
    ListForm& contractors = forms.get<TForm34>();
    Choosing choosing;
    choosing.mode = 60;
    choosing.chooserLook = false;
    choosing.take = [this, request](const DataSet& row) {
        dm().cmd_all.execute(sql::statement("UPDATE stk_purchase.purchase_doc SET id_jur_person={} where id={}",
                                            sql::id(row.asInt(QStringLiteral("id"))), sql::id(request)));
        // Reread keeps the list on this request, so its row shows the new supplier caption.
        reread();
        return true;
    };
    contractors.choose(std::move(choosing));
}
