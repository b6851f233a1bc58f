/*
 * Backs the order list "Приход ГП (51)". stock_in reads receipt orders newest first, joined with
 * the names of their department and warehouse. cnt_order_in counts an order's accepted lines.
 * onOpenOrder hands the current order to TForm53, onAdd shows the TForm54 card and then reads the
 * list again, and onDelete removes an order only while it has no accepted line.
 */
#include "shipping/finished_receipts.h"

#include "data/datamodule.h"
#include "shipping/finished_receipt.h"
#include "shipping/finished_receipt_card.h"

// d is the warehouse (id_department) and d1 the department (id_jur_pers); only departments of type
// 0 or 1 are listed.
TForm51::TForm51(Forms& f)
    : Form(f, QStringLiteral("Приход ГП (51)")),
      stock_in(f.dm.ADO_DB, QStringLiteral("stock_in"),
               QStringLiteral("select si.*, d.s_caption as dep_caption, d1.s_caption as jp_caption from "
                              "stk_stocks.stock_in si, cmn_department.department d, cmn_department.department d1 where "
                              "si.id_department = d.id and si.id_jur_pers = d1.id and (d.\"type\" =0 or d.\"type\" =1) "
                              "order by si.id DESC")),
      cnt_order_in(f.dm.ADO_DB, QStringLiteral("cnt_order_in"),
                   QStringLiteral("select count(si.id) as cnt from stk_stocks.spec_in si where si.id_stock_in = "
                                  ":id_stock_in and si.accept=true")) {}

void TForm51::onOpenOrder() {
    if (stock_in.isEmpty()) return;
    TForm53& lines = forms.get<TForm53>();
    lines.Tag = 1;
    lines.prepare(stock_in);
    ui().showModal(lines);
}

void TForm51::onAdd() {
    TForm54& card = forms.get<TForm54>();
    card.Tag = 1;
    // The card's department lists are open only while the card is shown, and they are closed after
    // it.
    card.dep_from.open();
    card.dep_in.open();
    ui().showModal(card);
    card.dep_from.close();
    card.dep_in.close();
    // The new order comes first: the list is newest first.
    stock_in.close();
    stock_in.open();
}

void TForm51::onDelete() {
    if (stock_in.isEmpty()) return;
    const QString id = stock_in.text(QStringLiteral("id"));
    // Each call reopens the count for this order, so the second call after the question sees lines
    // taken in meanwhile.
    auto acceptedLines = [&] {
        cnt_order_in.close();
        cnt_order_in.setParam(QStringLiteral("id_stock_in"), id.toLongLong());
        cnt_order_in.open();
        const qint64 n = cnt_order_in.asInt(QStringLiteral("cnt"));
        cnt_order_in.close();
        return n;
    };
    if (acceptedLines() != 0) {
        ui().error(kOrderHasAcceptedLines);
        return;
    }
    // The position is taken before the question, so the list returns to the same place after the
    // refresh.
    const RecordPosition position(stock_in);
    if (!ui().ask(QStringLiteral("Удалить заявку?"), QStringLiteral("Удаление"), Icon::Question)) return;
    // Another workstation may have taken lines into the order while the question was open: the
    // order is locked and counted again before it goes.
    DataSet& order = dm().control(sql::statement("select id from stk_stocks.stock_in where id={} for update", sql::id(id.toLongLong())));
    const bool exists = !order.isEmpty();
    dm().Control.close();
    if (exists && acceptedLines() != 0) {
        ui().error(kOrderHasAcceptedLines);
    } else if (exists) {
        dm().cmd_all.execute(sql::statement("delete from stk_stocks.stock_in where id={}", sql::id(id.toLongLong())));
    }
    // The list is read again in every branch, including the refusal, so it matches the database.
    stock_in.refresh();
    position.restore(stock_in);
}
