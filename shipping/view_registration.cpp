// The views of the finished-goods and shipping windows, and what the screenshot tour does inside each (see
// data/subsystems.h).
#include "data/widgets/qt_ui.h"
#include "data/widgets/tour_ui.h"
#include "shipping/finished_receipt_card_view.h"
#include "shipping/finished_receipt_view.h"
#include "shipping/finished_receipts_view.h"
#include "shipping/finished_store_view.h"
#include "shipping/movement_log_view.h"
#include "shipping/ready_lines_view.h"
#include "shipping/shipment_card_view.h"
#include "shipping/shipment_lines_view.h"
#include "shipping/shipment_list_view.h"
#include "shipping/shipment_quantity_view.h"
#include "shipping/transfer_view.h"

// The store's tour takes the demo's finished panels in on a new order, shows an order with its lines,
// the transfer of a row and the shipment documents; the shipping tour makes a document and puts ready
// goods on it.
void qor_views_shipping(QtUi& ui) {
    ui.registerView<TForm50, TForm50View>([](TForm50& f) {
        f.forms.run([&] { f.onReceipts(); });
        f.forms.run([&] {
            f.stock.locate(QStringLiteral("ii_caption"), QStringLiteral("Стойка стеллажа оцинкованная СТ-1800Ц"));
            f.onTransfer();
        });
        f.forms.run([&] { f.onShipping(); });
    });
    // A new order first (it comes first in the list), then the demo's received order.
    ui.registerView<TForm51, TForm51View>([](TForm51& f) {
        f.forms.run([&] { f.onAdd(); });
        f.forms.run([&] { f.onOpenOrder(); });
        f.forms.run([&] {
            f.stock_in.locate(QStringLiteral("id"), QStringLiteral("3"));
            f.onOpenOrder();
        });
    });
    ui.registerView<TForm54, TForm54View>([](TForm54& f) {
        f.department = 5;
        f.warehouse = 8;
        if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm54-filled"));
        f.forms.run([&] { f.onSave(); });
    });
    ui.registerView<TForm53, TForm53View>([](TForm53& f) {
        TourUi* tour = TourUi::current();
        if (!tour) return;
        if (f.showsLines) {
            tour->snapshot(f, QStringLiteral("TForm53-lines"));
            return;
        }
        f.forms.run([&] {
            if (f.app_spec_in.locate(QStringLiteral("id"), QStringLiteral("5"))) f.onToggle();
        });
        tour->snapshot(f, QStringLiteral("TForm53-marked"));
        f.forms.run([&] { f.onSave(); });
    });
    ui.registerView<TForm73, TForm73View>([](TForm73& f) {
        f.forms.run([&] {
            f.target = 7;
            f.onTargetCloseUp();
        });
        if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm73-target"));
    });
    // From the store the demo's shipment being prepared is opened for shipping; from the menu a new
    // document is made and opened to put ready goods on it.
    ui.registerView<TForm67, TForm67View>([](TForm67& f) {
        if (f.Tag == 50) {
            f.forms.run([&] {
                f.stock_out.locate(QStringLiteral("id"), QStringLiteral("2"));
                f.onOpen();
            });
            return;
        }
        f.forms.run([&] { f.onAdd(); });
        f.forms.run([&] { f.onOpen(); });
    });
    ui.registerView<TForm68, TForm68View>([](TForm68& f) {
        f.takeContractor({2, QStringLiteral("ООО «Складские системы»")});
        f.takePerson({24, QStringLiteral("Титов Владимир Александрович")});
        if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm68-filled"));
        f.forms.run([&] { f.onSave(); });
    });
    ui.registerView<TForm69, TForm69View>([](TForm69& f) {
        TourUi* tour = TourUi::current();
        if (!tour || f.shipmentState != 0) return;
        if (f.shipVisible) {
            f.forms.run([&] { f.onDoubleClick(); });
            tour->snapshot(f, QStringLiteral("TForm69-shipped"));
            return;
        }
        f.forms.run([&] { f.onAdd(); });
        tour->snapshot(f, QStringLiteral("TForm69-added"));
    });
    ui.registerView<TForm70, TForm70View>([](TForm70& f) {
        if (f.Tag != 1) return;
        f.forms.run([&] {
            for (f.app_spec.first(); !f.app_spec.eof(); f.app_spec.next())
                if (f.app_spec.asInt(QStringLiteral("done_shipped")) > 0) break;
            f.onChoose();
        });
    });
    ui.registerView<TForm71, TForm71View>([](TForm71& f) {
        if (!f.stock.isEmpty()) f.store = f.stock.asInt(QStringLiteral("id_stock"));
        if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm71-filled"));
        f.forms.run([&] { f.onSave(); });
    });
    ui.registerView<TForm74, TForm74View>([](TForm74& f) {
        f.allTicked = false;
        f.onAllClicked();
        f.warehouse = 8;
        f.forms.run([&] { f.onWarehouseCloseUp(); });
        if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm74-store"));
    });
}
