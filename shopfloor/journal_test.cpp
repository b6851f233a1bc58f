/*
 * Exercises the production journal against a test database. The fixture pins "today" to a Monday,
 * reads the ids of real demo rows for a worker, a request line, a product, a document and an
 * operation, and inserts work records on its own dates. The tests check which records land in each
 * shift list, the weekend flag, the query counts on date changes, refresh and reopen behaviour,
 * and the report period arithmetic. They also check the view's columns, selectors, rights, typed
 * dates, fixed size and menu commands.
 */
#include "shopfloor/journal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "data/sql_text.h"
#include "data/widgets/grid.h"
#include "reports/report_window.h"
#include "shopfloor/journal_view.h"
#include "test_db.h"
#include "timesheet/pay_timesheet.h"
#include "timesheet/shift_timesheet.h"

namespace {

// A Monday and the Saturday of the same week. The tests step from them to a Sunday, a Friday and
// the next Monday.
const QDate kMonday(2031, 3, 3);
const QDate kSaturday(2031, 3, 8);

// Work records of the demo plant's people, lines and operations on dates of our own.
class Journal : public DbTest {
protected:
    TForm45& journal = forms.get<TForm45>();
    QString worker, line, product, doc, operation;

    Journal() {
        // Every shift list gets "ta" as its "OK" parameter. Records whose ok column holds that
        // value are the ones the first test expects to stay out of the lists.
        for (int k = 1; k <= 4; ++k) dm.smena(k).setParam(QStringLiteral("OK"), QStringLiteral("ta"));
        // Pins the journal's today so that onShow and the report period do not depend on the date
        // of the run.
        journal.today = [] { return kMonday; };
        worker = scalar(QStringLiteral("select min(id) from cmn_contractor.person where b_employee"));
        line = scalar(QStringLiteral("select min(id) from mnf_app.app_spec where id_ral <> 0"));
        // Product and document come from the chosen request line, and the operation from that
        // product's process, so inserted records refer to rows that belong together.
        product = scalar(QStringLiteral("select id_ii from mnf_app.app_spec where id = ") + line);
        doc = scalar(QStringLiteral("select id_app_doc from mnf_app.app_spec where id = ") + line);
        operation = scalar(QStringLiteral("select min(o.id) from mnf_operation.operation o, mnf_proc_tech.proc_tech pt "
                                          "where pt.id = o.id_proc_tech and pt.id_inventory_items = ") + product);
    }
    // A record; returns its id.
    QString record(const QDate& date, int kind, const QString& qty = QStringLiteral("5"), int defects = 0,
                   const QString& price = QStringLiteral("1"), const QString& ok = QStringLiteral("no"),
                   const QString& lineId = QString(), const QString& operationId = QString()) {
        // The defaults make a record of five pieces with no defects at price 1 and 8 hours. An
        // empty lineId or operationId falls back to the fixture's line or operation.
        return scalar(QStringLiteral("insert into accounts_dep.smena(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, "
                                     "time, ok, id_doc, id_doc_item) values (%1, %2, %3, %4, %5, %6, '%7', %8, 8, '%9', "
                                     "%10, %11) returning id")
                          .arg(worker, product, operationId.isEmpty() ? operation : operationId, price, qty)
                          .arg(defects)
                          .arg(sql::dateText(date))
                          .arg(kind)
                          .arg(ok, doc, lineId.isEmpty() ? line : lineId));
    }
    // The ids are sorted so that comparisons ignore the order in which the data set returns rows.
    QStringList ids(DataSet& ds) {
        QStringList out;
        for (int r = 0; r < ds.recordCount(); ++r) out << ds.cell(r, ds.columnIndex(QStringLiteral("id")));
        out.sort();
        return out;
    }
};

TEST_F(Journal, ListsOfTheDateByShiftKind) {
    // A shift-1 record with quantity 10, two defects and a four-place price, used below to check
    // the sum.
    const QString s1 = record(kMonday, 1, QStringLiteral("10"), 2, QStringLiteral("12.3456"));
    const QString closed = record(kMonday, 1, QStringLiteral("3"), 0, QStringLiteral("1"), QStringLiteral("ok"));
    const QString s2 = record(kMonday, 2);
    const QString overtime = record(kMonday, 4);
    record(kSaturday, 4);                                                           // another date
    record(kMonday, 1, QStringLiteral("1"), 0, QStringLiteral("1"), QStringLiteral("ta"));  // never listed
    // Passing the text null as the line id makes the record's id_doc_item NULL; this record is
    // also expected to be missing from shift 1.
    record(kMonday, 1, QStringLiteral("1"), 0, QStringLiteral("1"), QStringLiteral("no"), QStringLiteral("null"));
    // A request line whose colour item is gone (the database would refuse it; forced past its checks).
    exec(QStringLiteral("set session_replication_role = replica"));
    exec(QStringLiteral("update mnf_app.app_spec set id_ral = 999999 where id = (select max(id) from mnf_app.app_spec "
                        "where id_ral <> 0 and id <> %1)").arg(line));
    const QString lostColour = scalar(QStringLiteral("select max(id) from mnf_app.app_spec where id_ral = 999999"));
    exec(QStringLiteral("set session_replication_role = origin"));
    // Guards that a second coloured line exists, since otherwise the record below would use an
    // empty id.
    ASSERT_FALSE(lostColour.isEmpty());
    record(kMonday, 1, QStringLiteral("1"), 0, QStringLiteral("1"), QStringLiteral("no"), lostColour);
    // An operation of the product whose operation type is gone.
    const QString untyped = scalar(QStringLiteral("select max(o.id) from mnf_operation.operation o, mnf_proc_tech.proc_tech pt "
                                                  "where pt.id = o.id_proc_tech and pt.id_inventory_items = %1 and o.id <> %2")
                                       .arg(product, operation));
    // Needs a second operation of the same product besides the fixture's own.
    ASSERT_FALSE(untyped.isEmpty());
    exec(QStringLiteral("set session_replication_role = replica"));
    exec(QStringLiteral("update mnf_operation.operation set id_type = 999999 where id = ") + untyped);
    exec(QStringLiteral("set session_replication_role = origin"));
    record(kMonday, 1, QStringLiteral("1"), 0, QStringLiteral("1"), QStringLiteral("no"), QString(), untyped);

    journal.onShow();
    EXPECT_EQ(journal.date, kMonday);
    EXPECT_FALSE(journal.weekend);
    // Of the seven shift-1 records, only the open one and the ok one are expected. The "ta"
    // record, the one without a line, the one whose colour is gone and the one whose operation
    // type is gone are all absent.
    QStringList firstShift{s1, closed};
    firstShift.sort();
    EXPECT_EQ(ids(dm.Smena1), firstShift);
    EXPECT_EQ(ids(dm.Smena2), QStringList{s2});
    // No record was made for shift 3 on the Monday.
    EXPECT_TRUE(dm.Smena3.isEmpty());
    EXPECT_EQ(ids(dm.Smena4), QStringList{overtime});

    ASSERT_TRUE(dm.Smena1.locate(QStringLiteral("id"), s1));
    // Consistent with (10 − 2) × 12.3456 = 98.7648 shown to two places.
    EXPECT_EQ(dm.Smena1.text(QStringLiteral("summa")), QStringLiteral("98.76"));
    EXPECT_EQ(dm.Smena1.text(QStringLiteral("brak")), QStringLiteral("2"));

    // A selector only switches which list is shown.
    clearSent();
    // clearSent empties the observer first, so an empty log proves the selector sent no query.
    EXPECT_TRUE(run([&] { journal.onShift(4); }));
    EXPECT_EQ(&journal.list(), &dm.Smena4);
    EXPECT_TRUE(observer.entries.empty());
    EXPECT_TRUE(run([&] { journal.onShift(1); }));
    EXPECT_EQ(&journal.list(), &dm.Smena1);
}

TEST_F(Journal, DatePickerReadsAllListsAndTellsTheWeekend) {
    const QString saturdayOvertime = record(kSaturday, 4);
    journal.onShow();
    const std::vector<std::pair<QDate, bool>> dates = {
        {kSaturday, true}, {kSaturday.addDays(1), true}, {kMonday.addDays(7), false}, {kSaturday.addDays(-1), false}};
    for (const auto& [d, weekend] : dates) {
        clearSent();
        EXPECT_TRUE(run([&] { journal.onDateChanged(d); }));
        EXPECT_EQ(journal.weekend, weekend) << d.toString().toStdString();
        // Each date change queries once per list, four queries in all, whatever the date.
        EXPECT_EQ(observer.queries().size(), 4);
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(dm.smena(k).active());
    }
    EXPECT_TRUE(run([&] { journal.onDateChanged(kSaturday); }));
    // On the Saturday the overtime list holds just the record made for that day.
    EXPECT_EQ(ids(dm.Smena4), QStringList{saturdayOvertime});
    // The busy scope in onDateChanged reports to the test UI.
    EXPECT_GT(ui.busyCalls, 0);
}

TEST_F(Journal, RefreshKeepsTheDateAndShowsNewRecords) {
    journal.onShow();
    EXPECT_TRUE(run([&] { journal.onDateChanged(kSaturday); }));
    // Inserted after the lists were read, so only the refresh can bring it in.
    const QString added = record(kSaturday, 2);
    EXPECT_TRUE(run([&] { journal.onRefresh(); }));
    EXPECT_EQ(journal.date, kSaturday);
    EXPECT_EQ(ids(dm.Smena2), QStringList{added});
    // Opening the window again starts from today.
    journal.onShow();
    EXPECT_EQ(journal.date, kMonday);
    // Back on the Monday, where no shift-2 record exists, the list is empty again.
    EXPECT_TRUE(dm.Smena2.isEmpty());
}

TEST(JournalPeriod, ReportsStartAtThePreviousMonth) {
    // The cases cover mid-month, January crossing back to the previous December, the last day of a
    // year, and the first of a month itself.
    const std::vector<std::tuple<QDate, QDate, QDate>> cases = {
        {QDate(2024, 3, 15), QDate(2024, 2, 1), QDate(2024, 3, 1)},
        {QDate(2024, 1, 10), QDate(2023, 12, 1), QDate(2024, 1, 1)},
        {QDate(2024, 12, 31), QDate(2024, 11, 1), QDate(2024, 12, 1)},
        {QDate(2024, 3, 1), QDate(2024, 2, 1), QDate(2024, 3, 1)},
    };
    for (const auto& [today, from, to] : cases) {
        const auto period = TForm45::reportPeriod(today);
        EXPECT_EQ(period.first, from) << today.toString().toStdString();
        EXPECT_EQ(period.second, to) << today.toString().toStdString();
    }
}

TEST_F(Journal, ViewColumnsSelectorsAndRights) {
    journal.onShow();
    TForm45View view(journal);
    view.load();
    DataGrid* grid = view.grid[0];
    QStringList titles;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        titles << grid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"Фамилия И.О.", "Марка изделия", "Операция", "Вид", "Цвет", "Часы", "Кол-во", "Брак",
                                   "Итого (р.)", "Премия (%)", "OK", "Заведен", "№ ЗВП"}));
    // Only the bonus column is hidden; every other column shows.
    for (int c = 0; c < titles.size(); ++c) EXPECT_EQ(grid->isColumnHidden(c), titles[c] == QStringLiteral("Премия (%)"));

    for (int kind = 1; kind <= 4; ++kind) {
        EXPECT_TRUE(run([&] { journal.onShift(kind); }));
        view.load();
        EXPECT_EQ(view.grids->currentWidget(), view.grid[size_t(kind - 1)]);
        for (int b = 0; b < 4; ++b) {
            const bool chosen = b == kind - 1;
            // Only the chosen button carries the highlight style set in load(); the others have an
            // empty style sheet.
            EXPECT_EQ(view.shiftButtons[size_t(b)]->styleSheet().contains(QStringLiteral("bold")), chosen);
            EXPECT_EQ(view.shiftButtons[size_t(b)]->styleSheet().contains(QStringLiteral("background-color")), chosen);
        }
    }
    EXPECT_EQ(view.datePicker->date(), kMonday);
    // The economist sees a read-only journal.
    EXPECT_TRUE(view.addButton->isEnabled());
    EXPECT_TRUE(view.refreshButton->isEnabled());
    // Both rights are turned off at once, and load() has to run again for the widgets to take
    // them.
    journal.controlsEnabled = false;
    journal.addRight = false;
    view.load();
    for (QWidget* w : std::initializer_list<QWidget*>{view.shiftButtons[0], view.shiftButtons[3], view.datePicker,
                                                      view.weekendBox, view.refreshButton, view.addButton, view.grids})
        EXPECT_FALSE(w->isEnabled());
    // Exit stays usable so that the read-only window can still be closed.
    EXPECT_TRUE(view.exitButton->isEnabled());
}

// A date typed into the picker counts once it is complete: its first digit alone re-reads nothing
// and leaves the focus in the box for the next one.
TEST_F(Journal, TypedDateCountsWhenComplete) {
    journal.onShow();
    TForm45View view(journal);
    view.show();
    QApplication::setActiveWindow(&view);
    view.datePicker->setFocus();
    // Typing starts in the day section, so "10" replaces the day 03.
    view.datePicker->setSelectedSection(QDateTimeEdit::DaySection);
    clearSent();
    QTest::keyClicks(view.datePicker, QStringLiteral("10"));
    // With keyboard tracking off, the half-typed date has not reached the journal and no list has
    // been read.
    EXPECT_EQ(journal.date, kMonday);
    EXPECT_TRUE(observer.queries().isEmpty());
    EXPECT_EQ(view.datePicker->text(), QStringLiteral("10.03.2031"));
    // Return commits the date: the journal moves to the tenth, reads all four lists, and the grid
    // takes the focus.
    QTest::keyClick(view.datePicker, Qt::Key_Return);
    EXPECT_EQ(journal.date, QDate(2031, 3, 10));
    EXPECT_EQ(observer.queries().size(), 4);
    EXPECT_TRUE(view.grids->currentWidget()->hasFocus());
}

// The window has a fixed size, and every visible column fits without scrolling.
TEST_F(Journal, FixedWindowShowsEveryColumn) {
    journal.onShow();
    TForm45View view(journal);
    view.show();
    QApplication::processEvents();
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(view.minimumSize(), view.maximumSize());
    const DataGrid* grid = view.grid[0];
    ASSERT_EQ(view.grids->currentWidget(), grid);
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->isColumnHidden(c)) continue;
        // The right edge of each visible column must lie within the viewport.
        EXPECT_LE(grid->columnViewportPosition(c) + grid->columnWidth(c), grid->viewport()->width())
            << grid->model()->headerData(c, Qt::Horizontal).toString().toStdString();
    }
}

// Every row of the menus "Табель" and "Отчеты" is enabled and opens its window: the pay sheets in
// the row's mode, the shift sheets on the journal's month, the reports on the previous month.
TEST_F(Journal, MenusOpenTheTimeSheetsAndTheReports) {
    journal.onShow();
    // The journal date moves to May 2031 while today stays on the March Monday, so the checks
    // below show which date each window uses.
    journal.onDateChanged(QDate(2031, 5, 20));
    TForm45View view(journal);
    view.load();
    const auto& rows = TForm45::menuCommands();
    // There is one action per command row, matched by index.
    ASSERT_EQ(view.menuActions.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(view.menuActions[i]->isEnabled()) << rows[i].item.toStdString();
        EXPECT_EQ(view.menuActions[i]->text(), rows[i].item);
    }
    // Registers a check that runs when the pay sheet is shown: it must have the row's mode and
    // today's month.
    auto payMode = [&](TForm78::Mode mode) {
        ui.onShow<TForm78>([mode](TForm78& f) {
            EXPECT_EQ(f.mode, mode);
            EXPECT_EQ(f.month, kMonday.month());
        });
    };
    payMode(TForm78::Mode::Piece);
    payMode(TForm78::Mode::Housework);
    payMode(TForm78::Mode::AveragePiece);
    payMode(TForm78::Mode::Total);
    // The shift sheet follows the journal date, May 2031.
    ui.onShow<TForm19>([](TForm19& f) {
        EXPECT_EQ(f.month, 5);
        EXPECT_EQ(f.year, 2031);
    });
    // The reports follow today: March 2031 gives February 1 to March 1.
    ui.onShow<TForm18>([](TForm18& f) {
        EXPECT_EQ(f.from, QDate(2031, 2, 1));
        EXPECT_EQ(f.to, QDate(2031, 3, 1));
    });
    // The pay sheet's own today is pinned as well, since it opens on today's month.
    forms.get<TForm78>().today = [] { return kMonday; };
    // Triggers every menu row in order, which runs the registered checks as each window is shown.
    for (QAction* a : view.menuActions) a->trigger();
}

}  // namespace
