// The views of the time-sheet windows, and what the screenshot tour does inside each (see
// data/subsystems.h).
#include "data/widgets/qt_ui.h"
#include "data/widgets/tour_ui.h"
#include "timesheet/pay_timesheet_view.h"
#include "timesheet/shift_timesheet_view.h"

void qor_views_timesheet(QtUi& ui) {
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
}
