/*
 * Backs the store "Склад ГП (50)". stock lists each stock row with its balance (count minus
 * reserve), product name and warehouse name, for departments of type 0 or 1. The other handlers
 * open the order list, the transfer window and the shipment list, and each target dataset stays
 * open only while its window is shown.
 */
#include "shipping/finished_store.h"

#include "data/datamodule.h"
#include "shipping/finished_receipts.h"
#include "shipping/shipment_list.h"
#include "shipping/transfer.h"

// Rows with nothing on hand and nothing reserved are hidden.
const QString TForm50::kOnHand = QStringLiteral("count>0 or reserve>0");

TForm50::TForm50(Forms& f)
    : Form(f, QStringLiteral("Склад ГП (50)")),
      stock(f.dm.ADO_DB, QStringLiteral("stock"),
            QStringLiteral("select s.*, (s.count - s.reserve) as balance, ii.marka as ii_caption, d.s_caption d_caption "
                           "from stk_stocks.stock s, cmn_inventory_items.inventory_items ii, cmn_department.department d "
                           "where s.id_ii = ii.id and s.id_stock =d.id and (d.\"type\" =0 or d.\"type\" =1)")) {}

void TForm50::showFromMenu() {
    // The list is read for this showing only and is closed after the modal window returns.
    stock.open();
    ui().showModal(*this);
    stock.close();
}

void TForm50::onShow() {
    // The filter is applied on each activation.
    stock.setFilter(kOnHand);
    stock.setFiltered(true);
}

void TForm50::onReceipts() {
    TForm51& orders = forms.get<TForm51>();
    // Opened from the store, the order list allows adding and deleting.
    orders.Tag = 0;
    orders.stock_in.open();
    orders.addVisible = true;
    orders.deleteVisible = true;
    ui().showModal(orders);
    // The next opening reads the orders again.
    orders.stock_in.close();
}

// The transfer window gets the source form number 50 and the stock dataset, positioned on its
// current row.
void TForm50::onTransfer() { forms.get<TForm73>().showFrom(50, stock); }

void TForm50::onShipping() {
    TForm67& shipments = forms.get<TForm67>();
    shipments.stock_out.open();
    // The shipment list is told it was opened from form 50 before it is shown.
    shipments.Tag = 50;
    ui().showModal(shipments);
    shipments.stock_out.close();
}
