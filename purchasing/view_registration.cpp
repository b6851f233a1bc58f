// The views of the purchasing windows, and what the screenshot tour does inside each (see
// data/subsystems.h).
#include "data/widgets/qt_ui.h"
#include "data/widgets/tour_ui.h"
#include "purchasing/purchase_card_view.h"
#include "purchasing/purchase_line_card_view.h"
#include "purchasing/purchase_lines_view.h"
#include "purchasing/purchase_list_view.h"
#include "purchasing/purchase_value_card_view.h"

// Each registerView pairs a purchasing form with its view; the lambda, where given, is what the
// screenshot tour does inside that window, and the forms without one are only shown.
void qor_views_purchasing(QtUi& ui) {
    ui.registerView<TForm60, TForm60View>([](TForm60& f) {
        // Two separate runs: the request with id 2 is opened for editing, then the request with id
        // 3 has its lines opened.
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
        // Without a running tour there is nothing to snapshot, so the card is left untouched.
        if (!tour) return;
        f.forms.run([&] { f.onChooseMaterial(); });
        // The fields are set directly after the material chooser ran, so the snapshot shows a
        // filled line card; the price uses a decimal comma.
        f.materialName = QStringLiteral("Плёнка стрейч 500 мм");
        f.materialId = 5;
        f.unitLabel = QStringLiteral("кг");
        f.quantity = QStringLiteral("150");
        f.price = QStringLiteral("205,5");
        tour->snapshot(f, QStringLiteral("TForm63-filled"));
    });
    ui.registerView<TForm66, TForm66View>();
}
