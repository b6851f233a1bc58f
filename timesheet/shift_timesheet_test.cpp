/*
 * Exercises TForm19 against a database seeded by MarchRecords, with today fixed in March 2031. The
 * fixture writes work records through work(), reads a month's time-sheet rows back as text through
 * rows(), and builds the expected text with line(), so a whole month compares as one list. The
 * cases cover the rebuild: rows written, statements sent, progress, rollback on failure and
 * waiting for a concurrent save. They also cover the lists following the period, export, print,
 * the journal's menu entry and the view's drawing of day cells.
 */
#include "timesheet/shift_timesheet.h"

#include <QComboBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "data/datamodule.h"
#include "data/sql_text.h"
#include "reports/timesheet_layout.h"
#include "reports/captured_exports.h"
#include "reports/xlsx_read.h"
#include "shopfloor/journal.h"
#include "timesheet/march_records.h"
#include "timesheet/shift_timesheet_view.h"

namespace {

class ShiftTimesheet : public MarchRecords {
protected:
    TForm19& sheet = forms.get<TForm19>();
    CapturedExports exports;
    QStringList& opened = exports.opened;

    // today is fixed so that years() ends at 2032 whatever the system date.
    ShiftTimesheet() { sheet.today = midMarch; }
    // Each call adds one work record with price and quantity 1 for the fixture's product and
    // operation; the time column carries the hours the rebuild sums.
    void work(const QString& worker, const QDate& date, int kind, int hours) {
        exec(QStringLiteral("insert into accounts_dep.smena(w_id, i_id, o_id, cena, kol_vo, data, smena, time) values "
                            "(%1, %2, %3, 1, 1, '%4', %5, %6)")
                 .arg(worker, product, operation, sql::dateText(date))
                 .arg(kind)
                 .arg(hours));
    }
    // The month's rows as "worker/kind/type: d1..d31" with empty days as "-".
    QStringList rows(int month = 3, int year = 2031) {
        QStringList days;
        // Empty days become "-", matching what line() writes for days absent from its map.
        for (int d = 1; d <= 31; ++d) days << QStringLiteral("coalesce(d%1::text, '-')").arg(d);
        // Rows are ordered by worker, shift kind and type and joined with ';', so the comparison
        // is order-sensitive.
        const QString text = scalar(
            QStringLiteral("select string_agg(w_id || '/' || smena || '/' || i_type || ': ' || concat_ws(' ', %1), ';' "
                           "order by w_id, smena, i_type) from accounts_dep.h_tabel where month = %2 and year = %3")
                .arg(days.join(QStringLiteral(", ")))
                .arg(month)
                .arg(year));
        // No rows give an empty aggregate, which is returned as an empty list rather than as a
        // list with one empty string.
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char(';'));
    }
    static QString line(const QString& head, std::map<int, QString> days) {
        QStringList out;
        // For example, line("w/1/0", {{3, "8"}}) gives "w/1/0: - - 8" followed by 28 more "-".
        for (int d = 1; d <= 31; ++d) out << (days.count(d) ? days[d] : QStringLiteral("-"));
        return head + QStringLiteral(": ") + out.join(QLatin1Char(' '));
    }
    void rebuild() {
        sheet.month = 3;
        sheet.year = 2031;
        // All rebuild cases work on this month unless they set another.
        run([&] { sheet.onRebuild(); });
    }
};

TEST_F(ShiftTimesheet, RebuildWritesEachWorkerAndKindFromTheWorkRecords) {
    work(anna, {2031, 3, 3}, 1, 5);
    work(anna, {2031, 3, 3}, 1, 3);   // the day's hours add up
    work(anna, {2031, 3, 3}, 4, 2);   // overtime the same day: a row of its own
    work(anna, {2031, 3, 4}, 1, 8);
    work(boris, {2031, 3, 3}, 1, 10);
    work(boris, {2031, 4, 1}, 1, 8);  // April: another month
    // A stale row of the month and an extra-pay row that is not the work records'.
    exec(QStringLiteral("insert into accounts_dep.h_tabel(w_id, smena, month, year, d9) values (%1, 2, 3, 2031, 7)").arg(boris));
    exec(QStringLiteral("insert into accounts_dep.h_tabel(w_id, smena, month, year, i_type, d5) values (%1, 1, 3, 2031, 7777, 4)").arg(anna));
    std::vector<int> progress;
    // Only calls made while the bar shows are recorded, so the closing call from the rebuild's
    // exit guard is left out.
    sheet.changed = [&] {
        if (sheet.progressVisible) progress.push_back(sheet.progressPosition);
    };
    clearSent();
    rebuild();
    EXPECT_FALSE(sheet.progressVisible);

    // anna's kind 1 has day 3 as 5 + 3 plus day 4; kind 4 gets its own row; boris's April record
    // and stale row are gone.
    EXPECT_EQ(rows(), (QStringList{line(anna + QStringLiteral("/1/0"), {{3, QStringLiteral("8")}, {4, QStringLiteral("8")}}),
                                   line(anna + QStringLiteral("/1/7777"), {{5, QStringLiteral("4")}}),
                                   line(anna + QStringLiteral("/4/0"), {{3, QStringLiteral("2")}}),
                                   line(boris + QStringLiteral("/1/0"), {{3, QStringLiteral("10")}})}));
    // The first statements, and what a day with work sends for an existing and a new row.
    const QStringList s = sent();
    ASSERT_GE(s.size(), 2);
    // The lock must come before the delete.
    EXPECT_EQ(s[0], QStringLiteral("lock table accounts_dep.h_tabel in share row exclusive mode"));
    EXPECT_EQ(s[1], QStringLiteral("delete from accounts_dep.h_tabel where month=3 and year=2031 and i_type=0"));
    // Day 3 is anna's first day in kind 1, so it inserts; day 4 finds that row and updates it,
    // with the hours quoted.
    EXPECT_TRUE(s.contains(QStringLiteral("insert into accounts_dep.h_tabel(smena, w_id, month, year, d3) values(1, %1, 3, 2031, 8)").arg(anna)));
    EXPECT_TRUE(s.contains(QStringLiteral("update accounts_dep.h_tabel set d4='8' where w_id=%1 and smena=1 and month=3 and year=2031 and i_type=0").arg(anna)));
    // The kind-4 record is counted under its own smena.
    EXPECT_TRUE(s.contains(QStringLiteral("select count(w_id) as cnt from accounts_dep.h_tabel h_tabel where w_id=%1 and smena=4 and month=3 and year=2031 and i_type=0").arg(anna)));
    // One day query per day of March, the progress moving day by day.
    const QStringList q = observer.queries();
    // There is one day query per day of March, with dates formatted as day.month.year.
    EXPECT_EQ(q.filter(QStringLiteral("from accounts_dep.smena where data=")).size(), 31);
    EXPECT_TRUE(q.contains(QStringLiteral(" select smena, w_id, sum(time) as tim from accounts_dep.smena where data='03.03.2031' group by smena,w_id;")));
    // Position 1 before the first day, plus one entry per day: 1 + 31.
    ASSERT_EQ(progress.size(), 32u);  // shown at 1, then after each day
    EXPECT_EQ(progress.back(), 31);
    EXPECT_EQ(sheet.progressMaximum, 31);
    // The lists show the rebuilt month.
    EXPECT_TRUE(sheet.listsOpen());
    // anna's kind-4 row is not among these rows.
    EXPECT_EQ(dm.H_Tabel_1.recordCount(), 3);  // anna twice (piece work and the extra pay), boris
    EXPECT_EQ(dm.H_Tabel_2.recordCount(), 0);
    const QString annaName = scalar(QStringLiteral("select s_caption from cmn_contractor.person where id = ") + anna);
    QStringList names;
    // The extra-pay row is told apart by its suffix.
    for (int r = 0; r < 3; ++r) names << TForm19::rowName(dm.H_Tabel_1, r);
    EXPECT_TRUE(names.contains(annaName));
    EXPECT_TRUE(names.contains(annaName + QStringLiteral(" (хоз.)")));
}

TEST_F(ShiftTimesheet, RebuildOfAMonthWithoutRecordsLeavesNoRowsAndFebruaryHasItsOwnDays) {
    // This is a stale row in a month without any work records.
    exec(QStringLiteral("insert into accounts_dep.h_tabel(w_id, smena, month, year, d1) values (%1, 1, 3, 2031, 8)").arg(anna));
    rebuild();
    // Even with no work, the delete empties the month.
    EXPECT_TRUE(rows().isEmpty());

    work(anna, {2032, 2, 29}, 3, 6);
    clearSent();
    sheet.month = 2;
    sheet.year = 2032;
    run([&] { sheet.onRebuild(); });
    // February 2032 has 29 days: 29 day queries, and day 29 is written.
    EXPECT_EQ(observer.queries().filter(QStringLiteral("from accounts_dep.smena where data=")).size(), 29);
    EXPECT_EQ(rows(2, 2032), QStringList{line(anna + QStringLiteral("/3/0"), {{29, QStringLiteral("6")}})});
}

TEST_F(ShiftTimesheet, AFailingStatementLeavesTheMonthAsItWas) {
    work(anna, {2031, 3, 3}, 1, 8);
    rebuild();
    const QStringList before = rows();
    ASSERT_EQ(before.size(), 1);
    work(boris, {2031, 3, 2}, 2, 8);
    // Day 20's hours do not fit a time-sheet cell: the rebuild stops there.
    work(anna, {2031, 3, 20}, 1, 2000000000);
    work(anna, {2031, 3, 20}, 1, 2000000000);
    // The database's error reaches the user as an error message that mentions integer.
    ui.expectMessageContaining(QStringLiteral("integer"), QStringLiteral("Ошибка"), Icon::Error);
    rebuild();
    // The rebuild is one transaction, so boris's day 2 and the deletion are undone together with
    // the failing statement.
    EXPECT_EQ(rows(), before);
    // The exit guard hides the bar despite the error.
    EXPECT_FALSE(sheet.progressVisible);
}

// A work record saved on another workstation while the month is rebuilt: its time-sheet row is not
// yet committed when the rebuild starts. The rebuild waits for it and then finds the row, instead of
// making a second one that the database refuses (which would undo the whole rebuild).
TEST_F(ShiftTimesheet, RebuildWaitsForATimeSheetRowBeingSaved) {
    work(anna, {2031, 3, 3}, 1, 8);
    std::atomic<bool> written{false};
    std::string failure;
    // The other connection inserts the day-4 work record and its time-sheet row in an open
    // transaction, signals, and commits 600 ms later; the rebuild starts inside that window.
    std::thread other([&] {
        try {
            Connection c;
            c.open(db.odbc());
            c.begin();
            c.execute(QStringLiteral("insert into accounts_dep.smena(w_id, i_id, o_id, cena, kol_vo, data, smena, time) "
                                     "values (%1, %2, %3, 1, 1, '04.03.2031', 1, 8)")
                          .arg(anna, product, operation));
            c.execute(QStringLiteral("insert into accounts_dep.h_tabel(smena, w_id, month, year, d4) values(1, %1, 3, 2031, 8)")
                          .arg(anna));
            written = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
            c.commit();
        } catch (const DbError& e) {
            failure = e.text.toStdString();
            written = true;
        }
    });
    while (!written) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    rebuild();  // no message: it went through
    other.join();
    // The other save must have gone through as well.
    EXPECT_EQ(failure, "");
    // There is one row for anna's kind 1, holding both day 3 and the concurrently saved day 4.
    EXPECT_EQ(rows(), QStringList{line(anna + QStringLiteral("/1/0"), {{3, QStringLiteral("8")}, {4, QStringLiteral("8")}})});
}

TEST_F(ShiftTimesheet, ListsFollowTheMonthAndYear) {
    work(anna, {2031, 3, 3}, 2, 8);
    rebuild();
    // The record is in March, so February's list 2 is empty.
    run([&] { sheet.onMonthChanged(2); });
    EXPECT_EQ(dm.H_Tabel_2.recordCount(), 0);
    // Index 28 is day 29.
    EXPECT_EQ(sheet.dayKinds[28], timesheet::DayKind::Beyond);  // February 2031 has 28 days
    run([&] { sheet.onMonthChanged(3); });
    ASSERT_EQ(dm.H_Tabel_2.recordCount(), 1);
    EXPECT_EQ(dm.H_Tabel_2.text(QStringLiteral("d3")), QStringLiteral("8"));
    // The list's own sum is empty while any day is; the shown total counts empty days as 0.
    EXPECT_EQ(dm.H_Tabel_2.text(QStringLiteral("summ")), QString());
    EXPECT_EQ(TForm19::rowTotal(dm.H_Tabel_2, 0), QStringLiteral("8"));
    // The lists query by month and year, sorted by name.
    EXPECT_TRUE(observer.queries().last().endsWith(QStringLiteral("and month=3 and year=2031 order by fio")));

    // Years reach the next one; a year outside the list is added to it.
    EXPECT_EQ(sheet.years().first(), 2007);
    // today is in 2031, so the list ends at 2032.
    EXPECT_EQ(sheet.years().last(), 2032);
    sheet.year = 2001;
    EXPECT_EQ(sheet.years().first(), 2001);
}

TEST_F(ShiftTimesheet, ExportWritesTheMonthWithAllKindsAddedPerWorker) {
    // anna has kinds 1 and 4 on day 3 and kind 2 on day 31; boris has kind 3 on day 10.
    work(anna, {2031, 3, 3}, 1, 8);
    work(anna, {2031, 3, 3}, 4, 2);
    work(anna, {2031, 3, 31}, 2, 7);
    work(boris, {2031, 3, 10}, 3, 12);
    rebuild();
    const QString annaName = scalar(QStringLiteral("select s_caption from cmn_contractor.person where id = ") + anna);
    const QString borisName = scalar(QStringLiteral("select s_caption from cmn_contractor.person where id = ") + boris);
    QStringList captions;
    sheet.changed = [&] { captions << sheet.exportCaption; };
    sheet.onShow();
    EXPECT_EQ(sheet.exportCaption, QStringLiteral("Excel"));
    run([&] { sheet.onExport(); });
    // The first caption comes before any row is written, the last after both workers.
    EXPECT_EQ(captions.first(), QStringLiteral("Excel (0 из 2)"));
    EXPECT_EQ(captions.last(), QStringLiteral("Excel (2 из 2)"));
    // The summary is closed after the export.
    EXPECT_FALSE(forms.get<TForm15>().summary.active());
    ASSERT_EQ(opened.size(), 1);

    const XlsxSheet x = readFirstSheet(opened[0]);
    ASSERT_TRUE(x.ok);
    // Cells are read as (column, row); day d sits in column d + 1.
    EXPECT_EQ(x.cell(1, 1).value, QStringLiteral("Март 2031"));
    EXPECT_TRUE(x.cell(1, 1).bold);
    EXPECT_EQ(x.cell(1, 2).value, QStringLiteral("Фамилия И.О."));
    EXPECT_TRUE(x.cell(2, 2).number && x.cell(2, 2).bold);
    EXPECT_EQ(x.cell(2, 2).value, QStringLiteral("1"));
    EXPECT_EQ(x.cell(32, 2).value, QStringLiteral("31"));
    EXPECT_EQ(x.cell(33, 2).value, QStringLiteral("Итого"));
    // Two header rows, then one row per worker.
    EXPECT_EQ(x.rows, 4);
    // Rows in the order of the names; empty days as 0; overtime added into the day.
    const bool annaFirst = annaName < borisName;
    const int annaRow = annaFirst ? 3 : 4, borisRow = annaFirst ? 4 : 3;
    EXPECT_EQ(x.cell(1, annaRow).value, annaName);
    EXPECT_FALSE(x.cell(1, annaRow).bold);
    // Day 3 in column 4 adds kind 1 and kind 4: 8 + 2 = 10; anna's total is 10 + 7 = 17.
    EXPECT_EQ(x.cell(4, annaRow).value, QStringLiteral("10"));
    EXPECT_TRUE(x.cell(4, annaRow).number);
    // Day 1 has no work and is written as 0.
    EXPECT_EQ(x.cell(2, annaRow).value, QStringLiteral("0"));
    EXPECT_EQ(x.cell(32, annaRow).value, QStringLiteral("7"));
    EXPECT_EQ(x.cell(33, annaRow).value, QStringLiteral("17"));
    EXPECT_EQ(x.cell(1, borisRow).value, borisName);
    EXPECT_EQ(x.cell(11, borisRow).value, QStringLiteral("12"));
    EXPECT_EQ(x.cell(33, borisRow).value, QStringLiteral("12"));
    // Every column fitted: the names' column is the widest.
    EXPECT_EQ(x.widths.size(), 33);
    EXPECT_GT(x.widths[1], x.widths[2]);
}

TEST_F(ShiftTimesheet, ExportStopsWhenNoWorkbookCanBeMade) {
    // A folder where no workbook can be written makes the writer fail to open.
    SpreadsheetWriter::setFolder(QStringLiteral("/proc"));
    ui.expectError(kCannotOpenWorkbook);
    run([&] { sheet.onExport(); });
    // The caption never left "Excel", and the exit guard still closed the summary.
    EXPECT_EQ(sheet.exportCaption, QStringLiteral("Excel"));
    EXPECT_FALSE(forms.get<TForm15>().summary.active());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ShiftTimesheet, PrintShowsTheMonthlySummary) {
    work(anna, {2031, 3, 3}, 1, 8);
    work(anna, {2031, 3, 3}, 4, 2);
    rebuild();
    const QString annaName = scalar(QStringLiteral("select s_caption from cmn_contractor.person where id = ") + anna);
    QStringList printed;
    ui.onShow<TForm15>([&](TForm15& layout) {
        EXPECT_TRUE(layout.Caption.startsWith(QStringLiteral("Табель")));
        printed = layout.printed.lines();
        EXPECT_TRUE(layout.printed.landscape);
    });
    run([&] { sheet.onPrint(); });
    // There is a header line and one data line for anna.
    ASSERT_EQ(printed.size(), 2);
    EXPECT_TRUE(printed[0].startsWith(QStringLiteral("RH|Данные за: Март 2031 г.|1|2|3|")));
    EXPECT_TRUE(printed[0].endsWith(QStringLiteral("|31|Итого")));
    // Fields are '|'-separated: days 1 and 2 are blank, day 3 is 8 + 2 = 10, then come 28 blank
    // days (4..31) and the total 10. Unlike the export, print leaves empty days blank.
    EXPECT_EQ(printed[1], QStringLiteral("D|") + annaName + QStringLiteral("|||10") + QString(28, QLatin1Char('|')) +
                              QStringLiteral("|10"));
    EXPECT_FALSE(forms.get<TForm15>().summary.active());
}

TEST_F(ShiftTimesheet, JournalOpensTheSheetOfItsMonth) {
    TForm45& journal = forms.get<TForm45>();
    // The journal's date sets the sheet's period to February 2031.
    journal.date = QDate(2031, 2, 17);
    ui.onShow<TForm19>([&](TForm19& f) {
        EXPECT_EQ(f.month, 2);
        EXPECT_EQ(f.year, 2031);
        EXPECT_TRUE(f.listsOpen());
        EXPECT_EQ(f.exportCaption, QStringLiteral("Excel"));
    });
    const auto& commands = TForm45::menuCommands();
    const auto byShift = std::find_if(commands.begin(), commands.end(), [](const TForm45::MenuCommand& c) {
        return c.item == QStringLiteral("Табель по сменам");
    });
    ASSERT_NE(byShift, commands.end());
    EXPECT_TRUE(byShift->built);
    // This runs the menu entry's member function on the journal.
    run([&] { (journal.*(byShift->run))(); });
    // Once the sheet's window returns to the journal, the three lists are closed again.
    EXPECT_FALSE(sheet.listsOpen());
}

TEST_F(ShiftTimesheet, ViewDrawsDaysByTheirValueAndColumn) {
    work(anna, {2031, 3, 3}, 1, 8);
    work(anna, {2031, 3, 4}, 1, 10);
    work(anna, {2031, 3, 5}, 1, 0);
    // Hours of 8, 10 and 0, and 4 on Saturday 1 March, each hit a different drawing case.
    work(anna, {2031, 3, 1}, 1, 4);  // a Saturday
    rebuild();
    TForm19View view(sheet);
    view.load();
    auto* model = view.grids[0]->model();
    ASSERT_EQ(model->rowCount(), 1);
    // In this view, day d is column d.
    auto at = [&](int day, int role) { return model->data(model->index(0, day), role); };
    // 8 hours are bold with no background, 10 hours get a green background, 0 hours grey text, and
    // the Saturday red text.
    EXPECT_TRUE(at(3, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(at(3, Qt::BackgroundRole).isValid());
    EXPECT_EQ(at(4, Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
    EXPECT_EQ(at(5, Qt::ForegroundRole).value<QColor>(), QColor(192, 192, 192));
    EXPECT_EQ(at(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // The shift total is 4 + 8 + 10 + 0 = 22.
    EXPECT_EQ(model->data(model->index(0, kShiftTotalColumn), Qt::DisplayRole).toString(), QStringLiteral("22"));
    // The header marks the Saturday column red; an ordinary weekday gets no color.
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(model->headerData(3, Qt::Horizontal, Qt::ForegroundRole).isValid());
    run([&] { sheet.onMonthChanged(2); });
    // After switching to February 2031, the header of day 29, past the month's end, is grey; the
    // model follows the form without calling load() again.
    EXPECT_EQ(model->headerData(29, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(192, 192, 192));
    EXPECT_EQ(view.monthBox->count(), 12);
    EXPECT_FALSE(view.progress->isVisible());
    view.adjustSize();
    // The window must fit within 1280 × 800.
    EXPECT_LE(view.width(), 1280);
    EXPECT_LE(view.height(), 800);
}

}  // namespace
