#include "views.h"

#include <QDir>

#include "app/login.h"
#include "app/login_view.h"
#include "app/main_window.h"
#include "app/main_window_view.h"
#include "app/tour_ui.h"
#include "catalogue/item_card_view.h"
#include "catalogue/item_list_view.h"
#include "catalogue/item_picker_view.h"
#include "catalogue/kind_card_view.h"
#include "catalogue/kind_list_view.h"
#include "data/datamodule.h"
#include "data/widgets/qt_ui.h"
#include "purchasing/purchase_card_view.h"
#include "purchasing/purchase_line_card_view.h"
#include "purchasing/purchase_lines_view.h"
#include "purchasing/purchase_list_view.h"
#include "purchasing/purchase_value_card_view.h"
#include "refdata/contractor_card_view.h"
#include "refdata/contractor_list_view.h"
#include "refdata/department_card_view.h"
#include "refdata/department_list_view.h"
#include "refdata/person_card_view.h"
#include "refdata/person_list_view.h"
#include "refdata/position_card_view.h"
#include "refdata/position_list_view.h"
#include "refdata/role_card_view.h"
#include "refdata/role_list_view.h"
#include "reports/report_paint.h"
#include "reports/report_preview.h"
#include "reports/report_window_view.h"
#include "reports/timesheet_layout.h"
#include "reports/work_layouts.h"
#include "requests/current_production_view.h"
#include "requests/request_card_view.h"
#include "requests/request_line_card_view.h"
#include "requests/request_lines_view.h"
#include "requests/request_list_view.h"
#include "routing/operation_card_view.h"
#include "routing/operation_type_card_view.h"
#include "routing/operation_type_list_view.h"
#include "routing/tech_process_list_view.h"
#include "routing/tech_process_view.h"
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
#include "shopfloor/journal.h"
#include "shopfloor/journal_view.h"
#include "shopfloor/work_record_view.h"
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
#include "timesheet/pay_timesheet_view.h"
#include "timesheet/shift_timesheet_view.h"

void registerShippingViews(QtUi& ui);
void registerTimesheetAndReportViews(QtUi& ui);

namespace {

void tourLayout(ReportForm& f) {
    TourUi* tour = TourUi::current();
    if (!tour) return;
    const QString name = QString::fromLatin1(f.className());
    report::pageImage(f.printed, 0).save(QDir(tour->dir()).filePath(name + QStringLiteral("-page1.png")));
    report::writePdf(f.printed, QDir(tour->dir()).filePath(name + QStringLiteral(".pdf")));
}

}  // namespace

// One line per window: ui.registerView<TFormNN, TFormNNView>([](TFormNN& f) { ...tour actions... });
void registerViews(QtUi& ui) {
    ui.registerView<TForm23, TForm23View>();
    ui.registerView<TForm2, TForm2View>();
    ui.registerView<TForm5, TForm5View>([](TForm5& f) { f.forms.run([&] { f.onEdit(); }); });
    ui.registerView<TForm14, TForm14View>();
    ui.registerView<TForm26, TForm26View>([](TForm26& f) { f.forms.run([&] { f.onEdit(); }); });
    ui.registerView<TForm27, TForm27View>();
    ui.registerView<TForm30, TForm30View>([](TForm30& f) {
        f.forms.run([&] {
            f.list().locate(QStringLiteral("type"), QStringLiteral("2"));
            if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm30-store"));
            f.onEdit();
        });
    });
    ui.registerView<TForm31, TForm31View>();
    ui.registerView<TForm32, TForm32View>();
    ui.registerView<TForm34, TForm34View>([](TForm34& f) { f.forms.run([&] { f.onEdit(); }); });
    ui.registerView<TForm35, TForm35View>([](TForm35& f) { f.forms.run([&] { f.onEdit(); }); });
    ui.registerView<TForm58, TForm58View>();
    // Catalogue and routings: each list opens its card on a row; the tech process shows its
    // operation card, its two item choosers and the second catalogue.
    ui.registerView<TForm28, TForm28View>([](TForm28& f) { f.forms.run([&] { f.list().first(); f.onEdit(); }); });
    ui.registerView<TForm29, TForm29View>();
    ui.registerView<TForm3, TForm3View>([](TForm3& f) {
        if (f.Tag == 4) {  // the receipt line's item: the list, then a choice
            if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm3-choose-receipt"));
            f.forms.run([&] {
                f.list().locate(QStringLiteral("marka"), QStringLiteral("Плёнка стрейч 500 мм"));
                f.onEdit();
            });
            return;
        }
        if (f.Tag != 0) {
            if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm3-choose"));
            return;
        }
        f.forms.run([&] {
            f.list().locate(QStringLiteral("marka"), QStringLiteral("Полка стеллажная ПС-800"));
            f.onEdit();
        });
    });
    ui.registerView<TForm7, TForm7View>();
    ui.registerView<TForm303, TForm303View>();
    ui.registerView<TForm8, TForm8View>([](TForm8& f) {
        if (f.Tag == 1) {
            if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm8-choose"));
            return;
        }
        f.forms.run([&] { f.list().first(); f.onEdit(); });
    });
    ui.registerView<TForm9, TForm9View>();
    ui.registerView<TForm4, TForm4View>([](TForm4& f) {
        if (f.Tag != 0) return;
        f.forms.run([&] {
            f.list().locate(QStringLiteral("id"), QStringLiteral("5"));
            f.onEdit();
        });
        f.forms.run([&] { f.onAdd(); });
    });
    ui.registerView<TForm33, TForm33View>([](TForm33& f) {
        if (f.Tag != 0) {
            if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm33-new"));
            return;
        }
        f.forms.run([&] { f.onEdit(); });
        f.forms.run([&] { f.onChooseItem(); });
        // The material list shown while the catalogue is open beneath.
        f.forms.run([&] {
            TForm303& second = f.forms.get<TForm303>();
            second.setCondition(TForm33::anyMaterialCondition);
            second.Tag = 3;
            f.forms.ui().showModal(second);
        });
    });
    ui.registerView<TForm10, TForm10View>([](TForm10& f) { f.forms.run([&] { f.onChooseType(); }); });
    // Production requests: the card of today's request, then its lines and a new line for it with
    // the product chooser; current production as the menu opens it.
    ui.registerView<TForm41, TForm41View>([](TForm41& f) {
        f.forms.run([&] {
            f.list().locate(QStringLiteral("id"), QStringLiteral("4"));
            f.onEdit();
        });
        f.forms.run([&] { f.onOpenLines(); });
    });
    ui.registerView<TForm43, TForm43View>();
    ui.registerView<TForm42, TForm42View>([](TForm42& f) { f.forms.run([&] { f.onAdd(); }); });
    ui.registerView<TForm44, TForm44View>([](TForm44& f) {
        TourUi* tour = TourUi::current();
        if (!tour) return;
        f.forms.run([&] { f.onChooseProduct(); });
        f.forms.run([&] {
            DataSet& items = f.dm().inventory_items;
            items.open();
            if (items.locate(QStringLiteral("marka"), QStringLiteral("Панель перфорированная ПП-600"))) {
                const ChosenItem item = chosenItem(items);
                f.productName = item.marka;
                f.productId = item.id;
                f.unitLabel = item.s_identification;
                f.painted = item.ral;
                f.materialId = item.id_gds;
            }
            items.close();
            f.cost_price.close();
            f.cost_price.setParam(QStringLiteral("id_ii"), f.productId);
            f.cost_price.open();
        });
        f.quantity = QStringLiteral("40");
        f.price = QStringLiteral("420");
        f.ral.first();
        f.ralChoice = f.ral.asInt(QStringLiteral("id"));
        tour->snapshot(f, QStringLiteral("TForm44-filled"));
    });
    // Current production opens the reserve on the galvanised uprights of the new request.
    ui.registerView<TForm46, TForm46View>([](TForm46& f) {
        f.forms.run([&] {
            for (f.app_spec.first(); !f.app_spec.eof(); f.app_spec.next())
                if (f.app_spec.asInt(QStringLiteral("id_ii")) == 19 && f.app_spec.asInt(QStringLiteral("state")) == 0) break;
            f.onRowActivated();
        });
    });
    // Purchasing: the card of the request in purchase, then the lines of the one being drawn up with a
    // new line (its material chooser) and the quantity card.
    ui.registerView<TForm60, TForm60View>([](TForm60& f) {
        f.forms.run([&] {
            f.purchase_doc.locate(QStringLiteral("id"), QStringLiteral("2"));
            f.onEdit();
        });
        f.forms.run([&] {
            f.purchase_doc.locate(QStringLiteral("id"), QStringLiteral("3"));
            f.onOpenLines();
        });
    });
    ui.registerView<TForm61, TForm61View>();
    ui.registerView<TForm62, TForm62View>([](TForm62& f) {
        f.forms.run([&] { f.onAdd(); });
        f.forms.run([&] { f.onQuantity(); });
    });
    ui.registerView<TForm63, TForm63View>([](TForm63& f) {
        TourUi* tour = TourUi::current();
        if (!tour) return;
        f.forms.run([&] { f.onChooseMaterial(); });
        f.materialName = QStringLiteral("Плёнка стрейч 500 мм");
        f.materialId = 5;
        f.unitLabel = QStringLiteral("кг");
        f.quantity = QStringLiteral("150");
        f.price = QStringLiteral("205,5");
        tour->snapshot(f, QStringLiteral("TForm63-filled"));
    });
    ui.registerView<TForm66, TForm66View>();
    // The tour runs every command of the menu that is enabled, except leaving.
    ui.registerView<TForm1, TForm1View>([](TForm1& f) {
        for (const TForm1::MenuCommand& c : TForm1::menuCommands())
            if (f.enabled(c) && c.run != &TForm1::onExit) f.forms.run([&] { (f.*c.run)(); });
    });
    // Besides today's lists, a picture of the latest date that has work records, shift by shift.
    ui.registerView<TForm45, TForm45View>([](TForm45& f) {
        TourUi* tour = TourUi::current();
        if (!tour) return;
        f.forms.run([&] {
            const QDate latest = QDate::fromString(
                f.dm().control(sql::statement("select max(data) from accounts_dep.smena")).text(QStringLiteral("max")),
                Qt::ISODate);
            f.dm().Control.close();
            if (latest.isValid()) f.onDateChanged(latest);
        });
        tour->snapshot(f, QStringLiteral("TForm45-records"));
        f.onShift(4);
        tour->snapshot(f, QStringLiteral("TForm45-overtime"));
        f.onShift(1);
        f.forms.run([&] { f.onAdd(); });
        f.forms.run([&] { f.onTimesheetByShift(); });
        for (auto run : {&TForm45::onTimesheetPiece, &TForm45::onTimesheetHousework, &TForm45::onTimesheetAveragePiece,
                         &TForm45::onTimesheetTotal})
            f.forms.run([&] { (f.*run)(); });
        f.forms.run([&] { f.onSummaryReports(); });
    });
    // A record for the demo's line in production, then a brigade member for it.
    ui.registerView<TForm11, TForm11View>([](TForm11& f) {
        TourUi* tour = TourUi::current();
        if (!tour || f.products.isEmpty()) return;
        f.forms.run([&] {
            f.productChoice = f.products.asInt(QStringLiteral("id_ii"));
            f.onProductCloseUp();
            f.lineChoice = f.lines.asInt(QStringLiteral("id_app_spec"));
            f.onLineCloseUp();
        });
        f.forms.run([&] { f.onChooseWorker(); });
        f.quantity = QStringLiteral("20");
        f.hours = QStringLiteral("8");
        f.forms.run([&] { f.onQuantityLeft(); });
        tour->snapshot(f, QStringLiteral("TForm11-filled"));
        f.forms.run([&] { f.onSave(); });
        DataSet& workers = f.dm().workers;
        workers.open();
        workers.last();
        f.forms.run([&] { f.onAddMember(); });
        tour->snapshot(f, QStringLiteral("TForm11-brigade"));
        f.forms.run([&] { f.onExit(); });
    });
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
    registerShippingViews(ui);
    registerTimesheetAndReportViews(ui);
}

// Finished-goods store, shipping, transfer and the movement log. The store's tour takes the demo's
// finished panels in on a new order, shows an order with its lines, the transfer of a row and the
// shipment documents; the shipping tour makes a document and puts ready goods on it.
void registerShippingViews(QtUi& ui) {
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

// Time sheets, pay sheets, the report window and the print layouts.
void registerTimesheetAndReportViews(QtUi& ui) {
    // The time sheets of the journal's month; then the previous month, where the demo plant did most of
    // its work: rebuilt, printed and exported (the workbook stays in the tour's folder).
    ui.registerView<TForm19, TForm19View>([](TForm19& f) {
        TourUi* tour = TourUi::current();
        if (!tour) return;
        const QDate previous = QDate(f.year, f.month, 1).addMonths(-1);
        f.forms.run([&] {
            f.year = previous.year();
            f.onMonthChanged(previous.month());
        });
        f.forms.run([&] { f.onRebuild(); });
        tour->snapshot(f, QStringLiteral("TForm19-previous-month"));
        f.forms.run([&] { f.onPrint(); });
        f.forms.run([&] { f.onExport(); });
    });
    // Each mode of the pay sheets, this month and the previous one (where the extra pay is).
    ui.registerView<TForm78, TForm78View>([](TForm78& f) {
        TourUi* tour = TourUi::current();
        if (!tour) return;
        static const char* names[] = {"piece", "housework", "average", "total"};
        const QString name = QStringLiteral("TForm78-") + QLatin1String(names[int(f.mode)]);
        tour->snapshot(f, name);
        const QDate previous = QDate(f.year, f.month, 1).addMonths(-1);
        f.forms.run([&] {
            f.year = previous.year();
            f.onMonthChanged(previous.month());
        });
        tour->snapshot(f, name + QStringLiteral("-previous-month"));
    });
    // Print layouts: the preview, the first page as a picture and the whole report as PDF.
    ui.registerView<TForm15, ReportPreviewView>([](TForm15& f) { tourLayout(f); });
    ui.registerView<TForm16, ReportPreviewView>([](TForm16& f) { tourLayout(f); });
    ui.registerView<TForm17, ReportPreviewView>([](TForm17& f) { tourLayout(f); });
    ui.registerView<TForm20, ReportPreviewView>([](TForm20& f) { tourLayout(f); });
    ui.registerView<TForm21, ReportPreviewView>([](TForm21& f) { tourLayout(f); });
    ui.registerView<TForm25, ReportPreviewView>([](TForm25& f) { tourLayout(f); });
    // The five summaries of the demo period and its export (the workbook stays in the tour's folder).
    ui.registerView<TForm18, TForm18View>([](TForm18& f) {
        for (auto run : {&TForm18::onWorkersReport, &TForm18::onProductsReport, &TForm18::onWorkersDetailReport,
                         &TForm18::onProductsDetailReport, &TForm18::onRequestsDetailReport, &TForm18::onExport})
            f.forms.run([&] { (f.*run)(); });
        if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm18-exported"));
    });
}
