// The views of the reference-data windows, and what the screenshot tour does inside each (see
// data/subsystems.h).
#include "data/widgets/qt_ui.h"
#include "data/widgets/tour_ui.h"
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

// Pairs each window type with its view. The lambda, where one is given, is what the screenshot
// tour does inside that window.
void qor_views_refdata(QtUi& ui) {
    ui.registerView<TForm2, TForm2View>();
    // onEdit runs inside forms.run, so the tour also opens the card of the current row.
    ui.registerView<TForm5, TForm5View>([](TForm5& f) { f.forms.run([&] { f.onEdit(); }); });
    ui.registerView<TForm14, TForm14View>();
    ui.registerView<TForm26, TForm26View>([](TForm26& f) { f.forms.run([&] { f.onEdit(); }); });
    ui.registerView<TForm27, TForm27View>();
    // Moves to a row whose type is 2, takes an extra snapshot of the list there, then opens that
    // row's card.
    ui.registerView<TForm30, TForm30View>([](TForm30& f) {
        f.forms.run([&] {
            f.list().locate(QStringLiteral("type"), QStringLiteral("2"));
            // current() is null outside a tour, and then only the locate and onEdit take effect.
            if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm30-store"));
            f.onEdit();
        });
    });
    ui.registerView<TForm31, TForm31View>();
    ui.registerView<TForm32, TForm32View>();
    ui.registerView<TForm34, TForm34View>([](TForm34& f) { f.forms.run([&] { f.onEdit(); }); });
    ui.registerView<TForm35, TForm35View>([](TForm35& f) { f.forms.run([&] { f.onEdit(); }); });
    ui.registerView<TForm58, TForm58View>();
}
