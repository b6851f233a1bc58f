// The views of the catalogue windows, and what the screenshot tour does inside each (see
// data/subsystems.h).
#include "catalogue/item_card_view.h"
#include "catalogue/item_list_view.h"
#include "catalogue/item_picker_view.h"
#include "catalogue/kind_card_view.h"
#include "catalogue/kind_list_view.h"
#include "data/widgets/qt_ui.h"
#include "data/widgets/tour_ui.h"

void qor_views_catalogue(QtUi& ui) {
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
        if (f.Tag != 0) {  // each caller's chooser in a picture of its own
            if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm3-choose-%1").arg(f.Tag));
            return;
        }
        f.forms.run([&] {
            f.list().locate(QStringLiteral("marka"), QStringLiteral("Полка стеллажная ПС-800"));
            f.onEdit();
        });
    });
    ui.registerView<TForm7, TForm7View>();
    ui.registerView<TForm303, TForm303View>();
}
