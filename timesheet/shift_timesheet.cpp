/*
 * Holds the month and year of the shift time sheet and drives the three shared lists
 * dm().hTabel(1..3) by them. load() reopens each list with the period as parameters, and
 * onRebuild() rewrites the month's piece-work rows (i_type = 0) of accounts_dep.h_tabel from the
 * day sums of accounts_dep.smena before loading again. Print and export both open TForm15 for the
 * period, read its summary and close it afterwards. A view follows the long commands through the
 * progress fields and exportCaption: notify() calls changed and then processes pending events, so
 * the repaint happens inside the loop.
 */
#include "timesheet/shift_timesheet.h"

#include "data/datamodule.h"
#include "data/scope_exit.h"
#include "reports/timesheet_layout.h"

namespace {

QString num(qint64 v) { return QString::number(v); }

}  // namespace

TForm19::TForm19(Forms& f)
    : Form(f, QStringLiteral("Табель по времени")),
      dayHours(f.dm.ADO_DB, QStringLiteral("dayHours"),
               QStringLiteral(" select smena, w_id, sum(time) as tim from accounts_dep.smena where data=:data group by "
                              "smena,w_id;")),
      excel(f.ui(), QStringLiteral("Табель по времени")) {
    // This uses the default today, since a replacement can only be assigned after construction.
    const QDate now = today();
    month = now.month();
    year = now.year();
    dayKinds = timesheet::dayKinds(month, year);
}

QList<int> TForm19::years() const {
    QList<int> out;
    // With today in 2031, year 2031 gives 2007..2032, year 2001 gives 2001..2032, and year 2040
    // gives 2007..2040.
    const int last = std::max(today().year() + 1, year);
    for (int y = std::min(2007, year); y <= last; ++y) out << y;
    return out;
}

void TForm19::notify() {
    if (changed) changed();
    // The long commands run without returning to the event loop; without processing events here,
    // the progress and caption would only repaint once the command ends.
    ui().processEvents();
}

QString TForm19::periodText() const { return timesheet::monthName(month) + QLatin1Char(' ') + num(year); }

void TForm19::openFor(const QDate& date) {
    month = date.month();
    year = date.year();
    load();
}

void TForm19::onShow() { exportCaption = QStringLiteral("Excel"); }

void TForm19::onMonthChanged(int newMonth) {
    // An out-of-range month is ignored and leaves the lists on the old period; the year below is
    // not checked at all.
    if (newMonth < 1 || newMonth > 12) return;
    month = newMonth;
    load();
}

void TForm19::onYearChanged(int newYear) {
    year = newYear;
    load();
}

void TForm19::load() {
    // Each list is closed before its parameters change and then reopened, so that it queries with
    // the new month and year.
    for (int n = 1; n <= 3; ++n) {
        DataSet& list = dm().hTabel(n);
        list.close();
        list.setParam(QStringLiteral("mnth"), month);
        list.setParam(QStringLiteral("yea"), year);
        list.open();
    }
    // The day kinds follow the new period; for February 2031, days 29..31 become Beyond.
    dayKinds = timesheet::dayKinds(month, year);
}

void TForm19::onRefresh() {
    // This reopens the lists with the parameters already set, picking up rows written since.
    for (int n = 1; n <= 3; ++n) {
        dm().hTabel(n).close();
        dm().hTabel(n).open();
    }
}

void TForm19::closeLists() {
    for (int n = 1; n <= 3; ++n) dm().hTabel(n).close();
}

bool TForm19::listsOpen() const {
    for (int n = 1; n <= 3; ++n)
        if (!dm().hTabel(n).active()) return false;
    return true;
}

QString TForm19::rowTotal(const DataSet& list, int row) {
    // An inactive list or a row outside 0..recordCount-1 gives an empty string, not 0.
    if (!list.active() || row < 0 || row >= list.recordCount()) return QString();
    qint64 sum = 0;
    for (int d = 1; d <= 31; ++d) {
        const int c = list.columnIndex(QLatin1Char('d') + num(d));
        // Missing day columns are skipped and an empty cell converts to 0, so a row with only d3 =
        // 8 totals 8 even though the list's own summ is empty.
        if (c >= 0) sum += list.cell(row, c).toLongLong();
    }
    return num(sum);
}

QString TForm19::rowName(const DataSet& list, int row) {
    if (!list.active() || row < 0 || row >= list.recordCount()) return QString();
    auto field = [&](const char* name) {
        const int c = list.columnIndex(QLatin1String(name));
        return c < 0 ? QString() : list.cell(row, c);
    };
    // A column the list lacks reads as empty, which yields the bare name.
    const QString type = field("i_type"), name = field("fio");
    const bool night = field("i_night").toInt() != 0;
    // For example, type 7777 with i_night 1 gives "name (хоз., ночь)". Any type other than 7777
    // and 7778, piece work included, gets no suffix.
    if (type == QLatin1String("7777")) return name + (night ? QStringLiteral(" (хоз., ночь)") : QStringLiteral(" (хоз.)"));
    if (type == QLatin1String("7778"))
        return name + (night ? QStringLiteral(" (ср. сд., ночь)") : QStringLiteral(" (ср. сд.)"));
    return name;
}

// One command, so one transaction: a failing statement leaves the month as it was. The time sheet is
// locked against other rebuilds and against the time-sheet updates of work records saved meanwhile,
// which then wait and land on the rebuilt rows. Rows of the extra-pay kinds are not the work records'
// and stay; the lookups and updates touch only the piece-work rows, as the work-record window does.
void TForm19::onRebuild() {
    BusyScope busy(ui());
    // This runs on every way out, a thrown database error included, so the progress bar never
    // stays shown; the final changed() lets the view hide it.
    const ScopeExit hideProgress([this] {
        progressVisible = false;
        if (changed) changed();
    });
    const sql::Value m = sql::id(month), y = sql::id(year);
    // The lock comes first, so the delete and all counts see a month that no other rebuild or
    // work-record save can change until this transaction ends. A save already under way is waited
    // for.
    dm().cmd_all.execute(sql::statement("lock table accounts_dep.h_tabel in share row exclusive mode"));
    // Only the piece-work rows are cleared; each day's query below rebuilds them.
    dm().DelSmena.execute(sql::statement("delete from accounts_dep.h_tabel where month={} and year={} and i_type=0", m, y));
    // The lists stay closed while the rebuild runs and are reopened by load() at the end.
    closeLists();
    dayHours.close();
    const int days = timesheet::daysInMonth(month, year);
    progressMaximum = days;
    // The position starts at 1 before any day and is then set to each finished day, so changed()
    // fires days + 1 times while the bar is visible: 32 times for March.
    progressPosition = 1;
    progressVisible = true;
    notify();
    for (int day = 1; day <= days; ++day) {
        dayHours.close();
        dayHours.setParam(QStringLiteral("data"), QDate(year, month, day));
        dayHours.open();
        const sql::Value d = sql::id(day);
        for (dayHours.first(); !dayHours.eof(); dayHours.next()) {
            // The day query groups by smena and w_id, so each pair comes once per day with its
            // hours summed (5 + 3 gives 8).
            const sql::Value kind = sql::id(dayHours.asInt(QStringLiteral("smena")));
            const sql::Value worker = sql::id(dayHours.asInt(QStringLiteral("w_id")));
            // Hours are whole numbers (a null sum is 0).
            const qint64 hours = dayHours.asInt(QStringLiteral("tim"));
            // Every piece-work row of the month was deleted above, so a nonzero count means this
            // rebuild already inserted the pair's row on an earlier day.
            const qint64 cnt =
                dm().control(sql::statement("select count(w_id) as cnt from accounts_dep.h_tabel h_tabel where w_id={} and smena={} "
                                            "and month={} and year={} and i_type=0",
                                            worker, kind, m, y))
                    .asInt(QStringLiteral("cnt"));
            dm().Control.close();
            if (cnt != 0) {
                // Later days fill their own d column of that row; day 4 with 8 hours, for example,
                // sends set d4='8'.
                dm().H_Tabel_ins.execute(sql::statement("update accounts_dep.h_tabel set d{}={} where w_id={} and smena={} and "
                                                        "month={} and year={} and i_type=0",
                                                        d, sql::lit(num(hours)), worker, kind, m, y));
            } else {
                // The pair's first day with work inserts the row with only that day set; i_type is
                // not given and is left to the table.
                dm().H_Tabel_ins.execute(sql::statement("insert into accounts_dep.h_tabel(smena, w_id, month, year, d{}) values({}, {}, {}, {}, {})",
                                                        d, kind, worker, m, y, sql::id(hours)));
            }
        }
        progressPosition = day;
        notify();
    }
    dayHours.close();
    // This reopens the three lists closed above for the rebuilt month.
    load();
}

void TForm19::onPrint() {
    TForm15& layout = forms.get<TForm15>();
    layout.open(month, year);
    // The caption reads, for example, "Март 2031 г.".
    layout.periodCaption = timesheet::monthName(month) + QLatin1Char(' ') + num(year) + QStringLiteral(" г.");
    layout.prepare();
    ui().showModal(layout);
    // The summary query is closed once the modal layout returns.
    layout.summary.close();
}

void TForm19::onExport() {
    BusyScope busy(ui());
    TForm15& layout = forms.get<TForm15>();
    layout.open(month, year);
    // The summary is closed on every exit, the failed workbook below included.
    const ScopeExit closeQuery([&layout] { layout.summary.close(); });
    // Without a workbook the export stops before the caption changes, so it stays "Excel".
    if (excel.open() == -1) return;
    DataSet& rows = layout.summary;
    const int total = rows.recordCount();
    exportCaption = QStringLiteral("Excel (0 из %1)").arg(total);
    notify();
    // Cells are addressed as column, then row. Row 1 holds the period and row 2 the header: the
    // name, days 1..31 in columns 2..32 and Итого in 33. Data starts at row 3.
    excel.writeFormattedCell(1, 1, 1, periodText(), true, true, true);
    excel.writeFormattedCell(1, 1, 2, QStringLiteral("Фамилия И.О."), true, true, true);
    for (int d = 1; d <= 31; ++d) excel.writeFormattedCell(1, d + 1, 2, num(d), false, true, true);
    excel.writeFormattedCell(1, 33, 2, QStringLiteral("Итого"), true, true, true);
    int written = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        const int r = 3 + written;
        excel.writeFormattedCell(1, 1, r, rows.text(QStringLiteral("fio")), true, true, false);
        qint64 sum = 0;
        for (int d = 1; d <= 31; ++d) {
            // Empty sd fields read as 0, so every day cell holds a number and the row total
            // matches them.
            const qint64 hours = rows.asInt(QStringLiteral("sd") + num(d));
            sum += hours;
            excel.writeFormattedCell(1, d + 1, r, num(hours), false, true, false);
        }
        excel.writeFormattedCell(1, 33, r, num(sum), false, true, false);
        ++written;
        // The caption runs from "Excel (0 из N)" before the first row to "Excel (N из N)" after
        // the last.
        exportCaption = QStringLiteral("Excel (%1 из %2)").arg(written).arg(total);
        notify();
    }
    excel.show(true);
}
