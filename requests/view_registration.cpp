// The views of the production-request windows, and what the screenshot tour does inside each (see
// data/subsystems.h).
#include "catalogue/item_list.h"
#include "data/datamodule.h"
#include "data/widgets/qt_ui.h"
#include "data/widgets/tour_ui.h"
#include "requests/current_production_view.h"
#include "requests/request_card_view.h"
#include "requests/request_line_card_view.h"
#include "requests/request_lines_view.h"
#include "requests/request_list_view.h"

void qor_views_requests(QtUi& ui) {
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
}
