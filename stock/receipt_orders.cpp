/*
 * Implements the receipt-order list over the shared stock_in data set: title-click sorting,
 * opening an order's lines in TForm38, the add and change card TForm39, and deletion. Deletion
 * counts accepted lines twice, before the question and again after locking the order's lines. The
 * count comes from cnt_order_in, which is reopened with the order's id for each use and closed
 * right after.
 */
#include "stock/receipt_orders.h"

#include "data/datamodule.h"
#include "stock/receipt_lines.h"
#include "stock/receipt_order_card.h"

TForm37::TForm37(Forms& f)
    : Form(f, QStringLiteral("Приходные ордера (37)")),
      cnt_order_in(f.dm.ADO_DB, QStringLiteral("cnt_order_in"),
                   QStringLiteral("select count(si.id) as cnt from stk_stocks.spec_in si where si.id_stock_in = "
                                  ":id_stock_in and si.accept=true")) {}

DataSet& TForm37::list() const { return dm().stock_in; }

QString TForm37::sortAfterClick(const QString& currentSort, const QString& field) {
    // Any sort containing DESC counts as descending, so date_in toggles: "date_in DESC" becomes
    // "date_in, id ASC", and that becomes "date_in DESC, id ASC". The text columns are ascending
    // in both branches.
    const bool descending = currentSort.contains(QLatin1String("DESC"));
    struct Rule {
        const char* field;
        const char* afterDescending;
        const char* otherwise;
    };
    static const Rule rules[] = {
        {"date_in", "date_in, id ASC", "date_in DESC, id ASC"},
        {"id", "id ASC", "id DESC"},
        {"id_accomp_doc", "id_accomp_doc  ASC, date_in DESC", "id_accomp_doc, date_in DESC"},
        {"jp_caption", "jp_caption ASC, date_in DESC", "jp_caption, date_in DESC"},
        {"dep_caption", "dep_caption ASC, date_in DESC", "dep_caption, date_in DESC"},
    };
    for (const Rule& r : rules)
        if (field == QLatin1String(r.field))
            return QString::fromUtf8(descending ? r.afterDescending : r.otherwise);
    // A field without a rule keeps the current sort, so onTitleClick then leaves the list's sort
    // alone.
    return currentSort;
}

void TForm37::onTitleClick(const QString& field) {
    const QString sort = sortAfterClick(list().sort(), field);
    if (sort != list().sort()) list().setSort(sort);
}

void TForm37::onOpenLines() {
    if (list().isEmpty()) return;
    TForm38& lines = forms.get<TForm38>();
    lines.Tag = 1;
    lines.orderId = list().asInt(QStringLiteral("id"));
    // Closed before the parameter is set and opened again so the lines belong to the current
    // order; they are closed once the modal window returns.
    lines.spec_in.close();
    lines.spec_in.setParam(QStringLiteral("id_stock_in"), lines.orderId);
    lines.spec_in.open();
    ui().showModal(lines);
    lines.spec_in.close();
}

void TForm37::onAdd() {
    TForm39& card = forms.get<TForm39>();
    card.prepareNew();
    card.department.open();
    ui().showModal(card);
    card.department.close();
}

void TForm37::onEdit() {
    if (list().isEmpty()) return;
    TForm39& card = forms.get<TForm39>();
    card.department.open();
    card.prepareChange(list());
    ui().showModal(card);
    card.department.close();
}

qint64 TForm37::acceptedLines(qint64 order) {
    cnt_order_in.close();
    cnt_order_in.setParam(QStringLiteral("id_stock_in"), order);
    cnt_order_in.open();
    // Read while the query is open, since it is closed again before returning.
    const qint64 n = cnt_order_in.asInt(QStringLiteral("cnt"));
    cnt_order_in.close();
    return n;
}

void TForm37::onDelete() {
    if (list().isEmpty()) return;
    const qint64 order = list().asInt(QStringLiteral("id"));
    const QString refused = QStringLiteral("У ордера есть принятые строки спецификации!\nУдаление невозможно.");
    if (acceptedLines(order) != 0) {
        ui().error(refused);
        return;
    }
    // The current row is captured before the question so it can be restored after the refresh that
    // follows a delete.
    const RecordPosition position(list());
    if (!ui().ask(QStringLiteral("Удалить ордер (будут удалены все строки спецификации)?"), QStringLiteral("Удаление"),
                  Icon::Question))
        return;
    // A line may have been accepted at another workstation while the question was open: the order's
    // lines are locked (an acceptance in progress finishes first) and counted again.
    dm().lock(sql::statement("select si.id from stk_stocks.spec_in si where si.id_stock_in={} for update", sql::id(order)));
    if (acceptedLines(order) != 0) {
        // The list is re-read, keeping its current row, so it reflects the line accepted elsewhere
        // before the refusal is shown.
        refreshKeepingPosition(list());
        ui().error(refused);
        return;
    }
    dm().cmd_all.execute(sql::statement("delete from stk_stocks.stock_in where id={}", sql::id(order)));
    list().refresh();
    position.restore(list());
}
