/*
 * Drives the raw-material store window over the shared dataset stock. The dataset is opened only
 * for the length of the menu call and, while the window is active, filtered to rows with something
 * on hand or reserved. Its commands open the receipt orders, the transfer window and the issue
 * lines modally. Before opening the receipt orders and the issue lines it opens their shared
 * dataset, and closes it once that window returns.
 */
#include "stock/raw_store.h"

#include "data/datamodule.h"
#include "data/scope_exit.h"
#include "stock/launch.h"
#include "stock/receipt_orders.h"
#include "shipping/transfer.h"

const QString TForm36::kOnHandFilter = QStringLiteral("count>0 or reserve>0");

TForm36::TForm36(Forms& f) : Form(f, QStringLiteral("Склад сырья и заготовок (36)")) {}

DataSet& TForm36::list() const { return dm().stock; }

void TForm36::showFromMenu() {
    Tag = 0;
    list().open();
    list().setSort(QStringLiteral("ii_caption ASC"));
    receiveVisible = consumeVisible = true;
    ui().showModal(*this);
    list().close();
}

void TForm36::onActivate() {
    list().setFilter(kOnHandFilter);
    list().setFiltered(true);
}

void TForm36::onShow() { onActivate(); }

void TForm36::onClosed() { list().setFiltered(false); }

void TForm36::onReceive() {
    DataSet& orders = dm().stock_in;
    const ScopeExit closeOrders([&orders] { orders.close(); });
    orders.open();
    orders.setSort(QStringLiteral("date_in DESC"));
    TForm37& window = forms.get<TForm37>();
    window.addVisible = window.deleteVisible = true;
    ui().showModal(window);
}

// The current row to another raw-material or blanks store.
void TForm36::onTransfer() { forms.get<TForm73>().showFrom(36, list()); }

void TForm36::onConsume() {
    DataSet& lines = dm().spec_out;
    // The issue lines are shared: whatever filter the window leaves on them goes with it.
    const ScopeExit giveBack([&lines] {
        lines.setFiltered(false);
        lines.close();
    });
    // The filter goes off before opening, so the issue lines open unfiltered whatever filter
    // another window left set.
    lines.setFiltered(false);
    lines.open();
    TForm47& window = forms.get<TForm47>();
    window.Tag = 0;
    window.shipVisible = true;
    ui().showModal(window);
}
