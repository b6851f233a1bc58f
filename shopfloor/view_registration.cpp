// The views of the shop-floor windows, and what the screenshot tour does inside each (see
// data/subsystems.h).
#include "data/datamodule.h"
#include "data/widgets/qt_ui.h"
#include "data/widgets/tour_ui.h"
#include "shopfloor/journal_view.h"
#include "shopfloor/work_record_view.h"

void qor_views_shopfloor(QtUi& ui) {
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
}
