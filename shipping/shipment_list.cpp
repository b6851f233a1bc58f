/*
 * Runs the list of shipment documents. stock_out is open only while the list is shown, and Tag
 * sets the mode, with 32 allowing a new document. Opening a row reads that document's lines for
 * the lines window, then refreshes the list and returns to the same row.
 */
#include "shipping/shipment_list.h"

#include "data/datamodule.h"
#include "shipping/shipment_card.h"
#include "shipping/shipment_lines.h"

TForm67::TForm67(Forms& f)
    : Form(f, QStringLiteral("Заявки на отгрузку (67)")),
      stock_out(f.dm.ADO_DB, QStringLiteral("stock_out"),
                QStringLiteral("select so.*, jp.s_full_caption as jp_caption, p.s_caption as p_caption, case when "
                               "so.state=0 then 'Отгрузка' when so.state=1 then 'Отгружено' else '' end as s_state from "
                               "stk_stocks.stock_out so left join cmn_contractor.jur_person jp on so.id_jur_pers = jp.id "
                               "left join cmn_contractor.person p on so.id_person = p.id order by so.id DESC")) {
    // Mode 32 by default; showFromMenu sets it again, because callers set Tag to other modes.
    Tag = 32;
}

void TForm67::showFromMenu() {
    stock_out.open();
    Tag = 32;
    ui().showModal(*this);
    stock_out.close();
}

void TForm67::onShow() { stock_out.open(); }

void TForm67::onAdd() {
    // Outside mode 32 the command does nothing.
    if (!addVisible()) return;
    TForm68& card = forms.get<TForm68>();
    card.prepareNew();
    ui().showModal(card);
    // Closing and reopening reads the list anew, with the new document in it.
    stock_out.close();
    stock_out.open();
}

void TForm67::onOpen() {
    if (stock_out.isEmpty()) return;
    TForm69& lines = forms.get<TForm69>();
    lines.prepare(stock_out);
    // The lines query is closed before its parameter changes, so it reopens with this document's
    // lines only.
    lines.app_spec.close();
    lines.app_spec.setParam(QStringLiteral("id_stock_out"), lines.shipmentId);
    lines.app_spec.open();
    ui().showModal(lines);
    lines.app_spec.close();
    lines.enableCommands();
    // The document may have been shipped meanwhile.
    const RecordPosition position(stock_out);
    stock_out.refresh();
    position.restore(stock_out);
}
