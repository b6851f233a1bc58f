#include "views.h"

#include "app/login.h"
#include "app/login_view.h"
#include "app/main_window.h"
#include "app/main_window_view.h"
#include "app/tour_ui.h"
#include "data/datamodule.h"
#include "data/widgets/qt_ui.h"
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
#include "shopfloor/journal.h"
#include "shopfloor/journal_view.h"

// One line per window: ui.registerView<TFormNN, TFormNNView>([](TFormNN& f) { ...tour actions... });
void registerViews(QtUi& ui) {
    ui.registerView<TForm23, TForm23View>();
    ui.registerView<TForm2, TForm2View>();
    ui.registerView<TForm5, TForm5View>();
    ui.registerView<TForm14, TForm14View>();
    ui.registerView<TForm26, TForm26View>();
    ui.registerView<TForm27, TForm27View>();
    ui.registerView<TForm30, TForm30View>();
    ui.registerView<TForm31, TForm31View>();
    ui.registerView<TForm32, TForm32View>();
    ui.registerView<TForm34, TForm34View>();
    ui.registerView<TForm35, TForm35View>();
    ui.registerView<TForm58, TForm58View>();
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
                f.dm().control(QStringLiteral("select max(data) from accounts_dep.smena")).text(QStringLiteral("max")),
                Qt::ISODate);
            f.dm().Control.close();
            if (latest.isValid()) f.onDateChanged(latest);
        });
        tour->snapshot(f, QStringLiteral("TForm45-records"));
        f.onShift(4);
        tour->snapshot(f, QStringLiteral("TForm45-overtime"));
        f.onShift(1);
    });
}
