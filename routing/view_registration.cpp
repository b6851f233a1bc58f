// The views of the routing windows, and what the screenshot tour does inside each (see
// data/subsystems.h).
#include "catalogue/catalogue_queries.h"
#include "catalogue/item_picker.h"
#include "data/widgets/qt_ui.h"
#include "data/widgets/tour_ui.h"
#include "routing/operation_card_view.h"
#include "routing/operation_type_card_view.h"
#include "routing/operation_type_list_view.h"
#include "routing/tech_process_list_view.h"
#include "routing/tech_process_view.h"

// Pairs each routing form with its view. Each lambda is the tour's step for that form, and each
// f.forms.run call runs one action inside it.
void qor_views_routing(QtUi& ui) {
    ui.registerView<TForm8, TForm8View>([](TForm8& f) {
        // A TForm8 with Tag 1 is only snapshotted under its own name. Otherwise the tour edits the
        // first row of its list.
        if (f.Tag == 1) {
            if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm8-choose"));
            return;
        }
        f.forms.run([&] { f.list().first(); f.onEdit(); });
    });
    ui.registerView<TForm9, TForm9View>();
    ui.registerView<TForm4, TForm4View>([](TForm4& f) {
        // Only a TForm4 with Tag 0 is toured: it edits the row whose id is "5", then adds one.
        if (f.Tag != 0) return;
        f.forms.run([&] {
            f.list().locate(QStringLiteral("id"), QStringLiteral("5"));
            f.onEdit();
        });
        f.forms.run([&] { f.onAdd(); });
    });
    ui.registerView<TForm33, TForm33View>([](TForm33& f) {
        // A nonzero Tag takes the snapshot of a new process. Tag 0 edits, then opens the product
        // chooser.
        if (f.Tag != 0) {
            if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm33-new"));
            return;
        }
        f.forms.run([&] { f.onEdit(); });
        f.forms.run([&] { f.onChooseItem(); });
        // The material list shown while the catalogue is open beneath.
        f.forms.run([&] {
            TForm303& second = f.forms.get<TForm303>();
            second.setCondition(CatalogueQuery::secondListAnything);
            second.choose({3, {}, {}, false});
        });
    });
    ui.registerView<TForm10, TForm10View>([](TForm10& f) { f.forms.run([&] { f.onChooseType(); }); });
}
