// The views of the store windows, and what the screenshot tour does inside each (see
// data/subsystems.h).
#include "data/widgets/qt_ui.h"
#include "data/widgets/tour_ui.h"
#include "stock/demand_view.h"
#include "stock/issue_view.h"
#include "stock/launch_view.h"
#include "stock/purchase_line_picker_view.h"
#include "stock/raw_store_view.h"
#include "stock/receipt_line_card_view.h"
#include "stock/receipt_lines_view.h"
#include "stock/receipt_order_card_view.h"
#include "stock/receipt_orders_view.h"
#include "stock/reserve_view.h"

void qor_views_stock(QtUi& ui) {
    // The raw-material store: its receipt orders (the demo's open order with its lines, the card of
    // a new line and its catalogue, the purchase lines to take, the order card) and the issue lines.
    ui.registerView<TForm36, TForm36View>([](TForm36& f) {
        f.forms.run([&] { f.onReceive(); });
        f.forms.run([&] { f.onConsume(); });
    });
    ui.registerView<TForm37, TForm37View>([](TForm37& f) {
        f.forms.run([&] {
            f.list().locate(QStringLiteral("id"), QStringLiteral("4"));
            f.onOpenLines();
        });
        f.forms.run([&] { f.onEdit(); });
    });
    ui.registerView<TForm38, TForm38View>([](TForm38& f) {
        f.forms.run([&] { f.onAdd(); });
        f.forms.run([&] { f.onPurchaseLines(); });
    });
    ui.registerView<TForm39, TForm39View>();
    ui.registerView<TForm40, TForm40View>([](TForm40& f) {
        f.forms.run([&] { f.onChooseItem(); });
        TourUi* tour = TourUi::current();
        if (tour && f.itemId != 0) {
            f.quantity = QStringLiteral("20");
            f.price = QStringLiteral("215");
            tour->snapshot(f, QStringLiteral("TForm40-filled"));
        }
    });
    ui.registerView<TForm65, TForm65View>();
    ui.registerView<TForm47, TForm47View>([](TForm47& f) { f.list().locate(QStringLiteral("yesno"), QStringLiteral("Нет")); });
    ui.registerView<TForm59, TForm59View>();
    // The reserve on the demo's new request: a line whose blanks are free opens the issue window.
    ui.registerView<TForm48, TForm48View>([](TForm48& f) {
        f.forms.run([&] {
            f.lines().first();
            f.onReserve();
        });
    });
    ui.registerView<TForm72, TForm72View>([](TForm72& f) {
        if (!f.Stock.isEmpty()) f.stockChoice = f.Stock.asInt(QStringLiteral("id"));
        if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm72-store"));
    });
}
