/*
 * Handles the request list over the shared `app_doc` dataset. Add and change go through the header
 * card `TForm43`, and change is allowed only while a request is still in state 0. Delete first
 * counts the request's lines with its own query. It then asks, and checks the lines again under
 * row locks before removing the header. Opening the lines sets up the shared `TForm42` for the
 * current row and shows it modally. Afterwards it puts that form back to editable and closes its
 * dataset.
 */
#include "requests/request_list.h"

#include "data/datamodule.h"
#include "requests/request_card.h"
#include "requests/request_lines.h"

// `cnt_order_in` counts the lines of one request whose state is not 0. It runs on the same
// connection as the module's datasets.
TForm41::TForm41(Forms& f)
    : ListForm(f, QStringLiteral("Заявки в производство (41)")),
      cnt_order_in(f.dm.ADO_DB, QStringLiteral("cnt_order_in"),
                   QStringLiteral("select count(as2.id) as cnt from mnf_app.app_spec as2 where as2.id_app_doc = "
                                  ":id_app_doc and as2.state !=0")) {}

DataSet& TForm41::list() const { return dm().app_doc; }

void TForm41::showFromMenu() {
    list().setSort(QStringLiteral("d_date DESC, s_person_caption ASC"));  // kept through the opening
    ListForm::showFromMenu();
    // `stock` is closed only after the list window has returned.
    dm().stock.close();
}

void TForm41::onAdd() { addWith(forms.get<TForm43>()); }

void TForm41::onChange() {
    DataSet& ds = list();
    // An empty list, or a request past state 0, returns without opening the card.
    if (ds.isEmpty() || ds.asInt(QStringLiteral("state")) != 0) return;
    changeWith(forms.get<TForm43>());
}

void TForm41::onDelete() {
    DataSet& ds = list();
    if (ds.isEmpty()) return;
    const QString id = ds.text(QStringLiteral("id"));
    // The query is closed before its parameter is set, so that `open` runs with this request's id.
    // It is closed again after the read, so each delete starts fresh.
    cnt_order_in.close();
    cnt_order_in.setParam(QStringLiteral("id_app_doc"), id.toLongLong());
    cnt_order_in.open();
    const qint64 inWork = cnt_order_in.asInt(QStringLiteral("cnt"));
    cnt_order_in.close();
    if (inWork > 0) {
        ui().error(kRequestHasLinesInWork);
        return;
    }
    // The position is taken before the question and restored after the refresh. The list then
    // stays on the same row number even though one row is gone.
    const RecordPosition position(ds);
    if (!ui().ask(QStringLiteral("Удалить заявку (будут удалены все строки спецификации)?"), QStringLiteral("Удаление"),
                  Icon::Question))
        return;
    // Another workstation may have reserved a line while the question was open: the lines are
    // locked and looked at again before the request goes.
    DataSet& locked = dm().control(
        sql::statement("select as2.state from mnf_app.app_spec as2 where as2.id_app_doc = {} for update", sql::id(id.toLongLong())));
    // Any line with a nonzero state clears the flag. A request with no lines at all still counts
    // as drawn up and can be deleted.
    bool stillDrawnUp = true;
    for (locked.first(); !locked.eof(); locked.next())
        if (locked.asInt(QStringLiteral("state")) != 0) stillDrawnUp = false;
    locked.close();
    if (!stillDrawnUp) {
        ui().error(kRequestHasLinesInWork);
        return;
    }
    // Only the header row is deleted by this statement. The test finds the request's lines and
    // ledger rows gone too, so their removal happens in the database.
    dm().cmd_all.execute(sql::statement("delete from mnf_app.app_doc where id={}", sql::id(id.toLongLong())));
    ds.refresh();
    position.restore(ds);
}

void TForm41::onOpenLines() {
    DataSet& ds = list();
    if (ds.isEmpty()) return;
    TForm42& lines = forms.get<TForm42>();
    // Lines can be added or deleted only for a request in state 0. For example, request 1 in state
    // 1 opens with both commands disabled.
    const bool drawnUp = ds.asInt(QStringLiteral("state")) == 0;
    lines.addEnabled = lines.deleteEnabled = drawnUp;
    lines.Tag = 1;
    lines.takeRequest(ds);
    lines.app_spec.close();
    lines.app_spec.setParam(QStringLiteral("id_app_doc"), lines.requestId);
    lines.app_spec.open();
    ui().showModal(lines);
    // Once the modal window returns, the flags go back to true and `app_spec` is closed, so the
    // next caller of `TForm42` starts from the editable defaults.
    lines.addEnabled = lines.deleteEnabled = true;
    lines.app_spec.close();
}
