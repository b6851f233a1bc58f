/*
 * Drives TForm78 against the database with hand-written March 2031 records and checks each mode's
 * list rows, the four sums, the date parameters, the journal commands and the view's columns. The
 * fixture fixes today in mid-March and inserts work records (smena), extra-pay records (fatigue)
 * and time-sheet rows (h_tabel); open registers a check that runs while the window is shown, and
 * checks made after open see the state onClosed left.
 */
#include "timesheet/pay_timesheet.h"

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "data/sql_text.h"
#include "shopfloor/journal.h"
#include "timesheet/march_records.h"
#include "timesheet/pay_timesheet_view.h"

namespace {

class PayTimesheet : public MarchRecords {
protected:
    TForm78& sheet = forms.get<TForm78>();

    // Fixing today makes openMode land on March 2031.
    PayTimesheet() { sheet.today = midMarch; }
    // One work record with the shift fixed at 1; the sheet's pay for it is (qty - defects) *
    // price.
    void work(const QString& worker, const QDate& date, int hours, const QString& qty, int defects, const QString& price) {
        exec(QStringLiteral("insert into accounts_dep.smena(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, time) "
                            "values (%1, %2, %3, %4, %5, %6, '%7', 1, %8)")
                 .arg(worker, product, operation, price, qty)
                 .arg(defects)
                 .arg(sql::dateText(date))
                 .arg(hours));
    }
    void extra(const QString& worker, int kind, const QDate& date, const QString& hours, const QString& price, int night) {
        exec(QStringLiteral("insert into accounts_dep.fatigue(id_p, id_o, d_date, cnt, price, i_night) values "
                            "(%1, %2, '%3', %4, %5, %6)")
                 .arg(worker)
                 .arg(kind)
                 .arg(sql::dateText(date), hours, price)
                 .arg(night));
    }
    // One time-sheet row holding hours on a single day; kind goes into the smena column, type into
    // i_type and night into i_night.
    void sheetRow(const QString& worker, int kind, int type, int night, int day, int hours, int month = 3) {
        exec(QStringLiteral("insert into accounts_dep.h_tabel(w_id, smena, month, year, i_type, i_night, d%1) values "
                            "(%2, %3, %4, 2031, %5, %6, %7)")
                 .arg(day)
                 .arg(worker)
                 .arg(kind)
                 .arg(month)
                 .arg(type)
                 .arg(night)
                 .arg(hours));
    }
    // Rows of the list as "id: field=value ...", by person id and then text (the names are the demo's).
    QStringList listed(const QStringList& fields) {
        std::vector<std::pair<int, QString>> rows;
        DataSet& ds = sheet.list();
        for (int r = 0; r < ds.recordCount(); ++r) {
            QStringList cells;
            for (const QString& f : fields) cells << f + QLatin1Char('=') + ds.cell(r, ds.columnIndex(f));
            const QString id = ds.cell(r, ds.columnIndex(QStringLiteral("id")));
            rows.emplace_back(id.toInt(), id + QStringLiteral(": ") + cells.join(QLatin1Char(' ')));
        }
        // Sorting by id, then text, keeps the order free of the demo's names; a worker's day and
        // night rows are told apart by their text.
        std::sort(rows.begin(), rows.end());
        QStringList out;
        for (const auto& r : rows) out << r.second;
        return out;
    }
    void open(TForm78::Mode mode, const std::function<void(TForm78&)>& inside) {
        // The check is registered before run, so it fires when openMode shows the window.
        ui.onShow<TForm78>([&](TForm78& f) { inside(f); });
        run([&] { sheet.openMode(mode); });
    }
};

TEST_F(PayTimesheet, PieceWorkListsWorkersWithAPieceRowAndTheirPayPerHour) {
    // Five days of 10 pieces at 120 with 8 hours each: 6000 pay over 40 hours, 150 an hour.
    for (int d = 3; d <= 7; ++d) work(anna, {2031, 3, d}, 8, QStringLiteral("10"), 0, QStringLiteral("120"));
    work(anna, {2031, 4, 1}, 8, QStringLiteral("10"), 0, QStringLiteral("120"));  // April is not March
    work(anna, {2031, 2, 28}, 8, QStringLiteral("10"), 0, QStringLiteral("120"));
    sheetRow(anna, 1, 0, 0, 3, 8);
    sheetRow(anna, 4, 0, 0, 3, 2);    // overtime adds into the day
    sheetRow(anna, 1, 7777, 0, 4, 5); // another kind's row does not
    sheetRow(boris, 1, 0, 0, 9, 8);   // a row, but no work records in the month
    work(vera, {2031, 3, 5}, 8, QStringLiteral("3"), 1, QStringLiteral("10"));  // records but no piece row
    sheetRow(vera, 1, 7777, 0, 5, 8);
    open(TForm78::Mode::Piece, [&](TForm78& f) {
        EXPECT_EQ(f.Caption, QStringLiteral("Табель сделка (27)"));
        EXPECT_EQ(f.month, 3);
        EXPECT_EQ(f.year, 2031);
        EXPECT_EQ(f.nameWidth, 304);
        EXPECT_FALSE(f.nightColumns);
        // Vera has no piece row, so only Anna and Boris are listed; Boris has no records, so his
        // hours and pay are empty.
        EXPECT_EQ(listed({QStringLiteral("i_time"), QStringLiteral("f_price"), QStringLiteral("average_price"),
                          QStringLiteral("d3"), QStringLiteral("d4"), QStringLiteral("d9")}),
                  (QStringList{anna + QStringLiteral(": i_time=40 f_price=6000.00 average_price=150.00 d3=10 d4=0 d9=0"),
                               boris + QStringLiteral(": i_time= f_price= average_price=0 d3=0 d4=0 d9=8")}));
        // The month's sums: piece work only, and the total still shows it.
        EXPECT_EQ(f.footer(2), QStringLiteral("6020,00"));
        // 6020 is Anna's 6000 plus Vera's (3 - 1) * 10 = 20, counted though she is not listed;
        // with no extra-pay records the average and housework sums stay empty.
        EXPECT_EQ(f.footer(0), QString());
        EXPECT_EQ(f.footer(1), QString());
        EXPECT_EQ(f.footer(3), QStringLiteral("6020,00"));
    });
    // The lists are closed by the time open returns.
    EXPECT_FALSE(sheet.H_Tabel0.active());
    EXPECT_FALSE(sheet.yearList.active());
}

TEST_F(PayTimesheet, ExtraPayByDayAndNightAndTheMonthsSums) {
    // Anna's day housework: 4 * 180 + 4 * 220 = 1600 over 8 hours, 200 an hour; her night work: 6
    // * 250 = 1500 over 6 hours.
    extra(anna, 7777, {2031, 3, 4}, QStringLiteral("4"), QStringLiteral("180"), 0);
    extra(anna, 7777, {2031, 3, 5}, QStringLiteral("4"), QStringLiteral("220"), 0);
    extra(anna, 7777, {2031, 3, 6}, QStringLiteral("6"), QStringLiteral("250"), 1);
    // Boris's average piece-rate pay in March is 8 * 250 = 2000; his April record falls outside
    // the period.
    extra(boris, 7778, {2031, 3, 6}, QStringLiteral("8"), QStringLiteral("250"), 0);
    extra(boris, 7778, {2031, 4, 1}, QStringLiteral("8"), QStringLiteral("250"), 0);  // April
    sheetRow(anna, 1, 7777, 0, 4, 4);
    sheetRow(anna, 1, 7777, 1, 6, 6);
    sheetRow(boris, 1, 7778, 0, 6, 8);
    // Vera's work record: (10 - 2) * 12.5 = 100 of piece pay.
    work(vera, {2031, 3, 5}, 8, QStringLiteral("10"), 2, QStringLiteral("12.5"));
    open(TForm78::Mode::Housework, [&](TForm78& f) {
        EXPECT_EQ(f.Caption, QStringLiteral("Табель хоз. работы (27)"));
        EXPECT_EQ(f.nameWidth, 208);
        EXPECT_TRUE(f.nightColumns);
        EXPECT_EQ(listed({QStringLiteral("s_night"), QStringLiteral("i_time"), QStringLiteral("f_price"),
                          QStringLiteral("average_price")}),
                  (QStringList{anna + QStringLiteral(": s_night=дн. i_time=8 f_price=1600.00 average_price=200.00"),
                               anna + QStringLiteral(": s_night=ноч. i_time=6 f_price=1500.00 average_price=250.00")}));
        // Sums in order: average piece 2000, housework 1600 + 1500 = 3100, piece 100, total 5200.
        EXPECT_EQ(f.footer(0), QStringLiteral("2000,00"));
        EXPECT_EQ(f.footer(1), QStringLiteral("3100,00"));
        EXPECT_EQ(f.footer(2), QStringLiteral("100,00"));
        EXPECT_EQ(f.footer(3), QStringLiteral("5200,00"));
    });
    open(TForm78::Mode::AveragePiece, [&](TForm78& f) {
        EXPECT_EQ(f.Caption, QStringLiteral("Табель ср. сдельная (27)"));
        EXPECT_EQ(listed({QStringLiteral("s_night"), QStringLiteral("i_time"), QStringLiteral("f_price")}),
                  QStringList{boris + QStringLiteral(": s_night=дн. i_time=8 f_price=2000.00")});
    });
    open(TForm78::Mode::Total, [&](TForm78& f) {
        EXPECT_EQ(f.Caption, QStringLiteral("Общий табель (27)"));
        EXPECT_EQ(f.nameWidth, 304);
        EXPECT_FALSE(f.nightColumns);
        // Anna's day and night rows merge into one: 8 + 6 = 14 hours and 1600 + 1500 = 3100; Vera
        // has no time-sheet row and is not listed.
        EXPECT_EQ(listed({QStringLiteral("i_time"), QStringLiteral("f_price"), QStringLiteral("d4"), QStringLiteral("d6")}),
                  (QStringList{anna + QStringLiteral(": i_time=14 f_price=3100.00 d4=4 d6=6"),
                               boris + QStringLiteral(": i_time=8 f_price=2000.00 d4=0 d6=8")}));
    });
    // After the total the name column and the two columns are back as they were.
    EXPECT_EQ(sheet.nameWidth, 208);
    EXPECT_TRUE(sheet.nightColumns);
}

TEST_F(PayTimesheet, PeriodOfTheMonthAndTheDayColumns) {
    struct Case {
        int month, year;
        const char* start;
        const char* next;
        int extraWidth;
    } cases[] = {
        {12, 2031, "'01.12.2031'", "'01.01.2032'", 0},
        {2, 2031, "'01.02.2031'", "'01.03.2031'", 60},
        {2, 2032, "'01.02.2032'", "'01.03.2032'", 40},
        {4, 2031, "'01.04.2031'", "'01.05.2031'", 20},
    };
    sheet.nameWidth = 208;
    // Each case switches the month and reads the query texts as sent, with the dates written as
    // 'dd.mm.yyyy'.
    for (const Case& c : cases) {
        clearSent();
        sheet.year = c.year;
        run([&] { sheet.onMonthChanged(c.month); });
        // load opens the list first, so the first query is the list's, and the last is totalSum's,
        // which carries the extra-pay dates.
        const QString text = observer.queries().first();
        EXPECT_TRUE(text.contains(QStringLiteral("s.data<%1 and s.data>=%2").arg(QLatin1String(c.next), QLatin1String(c.start))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("h.year=%1 and h.month=%2").arg(c.year).arg(c.month)));
        // 20 pixels per missing day: 28 days in February 2031 give 60, 29 in February 2032 give
        // 40, 30 in April give 20 and 31 in December give 0.
        EXPECT_EQ(sheet.shownNameWidth(), 208 + c.extraWidth) << c.month << "." << c.year;
        EXPECT_TRUE(observer.queries().last().contains(QStringLiteral("f.d_date<%1 and f.d_date>=%2").arg(QLatin1String(c.next), QLatin1String(c.start))));
    }
}

TEST_F(PayTimesheet, JournalCommandsOpenTheirModes) {
    TForm45& journal = forms.get<TForm45>();
    const TForm78::Mode modes[] = {TForm78::Mode::Piece, TForm78::Mode::Housework, TForm78::Mode::AveragePiece,
                                   TForm78::Mode::Total};
    const QString items[] = {QStringLiteral("Табель сделка"), QStringLiteral("Табель хоз. работ"),
                             QStringLiteral("Табель ср. сдельная"), QStringLiteral("Общий табель")};
    // Each menu item is found by its text and must be built; running it must show TForm78 in the
    // matching mode with its list open.
    for (int i = 0; i < 4; ++i) {
        const auto& commands = TForm45::menuCommands();
        const auto it = std::find_if(commands.begin(), commands.end(),
                                     [&](const TForm45::MenuCommand& c) { return c.item == items[i]; });
        ASSERT_NE(it, commands.end());
        EXPECT_TRUE(it->built);
        ui.onShow<TForm78>([&](TForm78& f) {
            EXPECT_EQ(f.mode, modes[i]);
            EXPECT_TRUE(f.list().active());
        });
        run([&] { (journal.*(it->run))(); });
    }
}

TEST_F(PayTimesheet, ViewHidesTheDaysTheMonthDoesNotHave) {
    // Anna's only row is in February, on day 1.
    sheetRow(anna, 1, 0, 0, 1, 8, 2);
    TForm78View view(sheet);
    open(TForm78::Mode::Piece, [&](TForm78& f) {
        // The window opens on March; switching to February reloads the sheet before the view reads
        // it.
        run([&] { f.onMonthChanged(2); });
        view.load();
        QTableView* grid = view.grid[0];
        EXPECT_EQ(view.grids->currentIndex(), 0);
        // Piece mode hides the day/night and hour-pay columns.
        EXPECT_TRUE(grid->isColumnHidden(TForm78View::kNightColumn));
        EXPECT_TRUE(grid->isColumnHidden(TForm78View::kHourPayColumn));
        EXPECT_FALSE(grid->isColumnHidden(2 + 27));  // day 28
        EXPECT_TRUE(grid->isColumnHidden(2 + 28));   // day 29 of a common February
        // 304 for piece work plus 3 * 20 for February's missing days.
        EXPECT_EQ(grid->columnWidth(0), 304 + 60);
        EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));  // 1 February 2031: a Saturday
        // Only the one February row.
        EXPECT_EQ(grid->model()->rowCount(), 1);
        EXPECT_EQ(view.monthBox->currentText(), QStringLiteral("Февраль"));
        EXPECT_EQ(view.yearBox->currentText(), QStringLiteral("2031"));
        // The total sum takes each part as 0 when absent, so a month without records still shows
        // 0,00.
        EXPECT_EQ(view.sums[3]->text(), QStringLiteral("0,00"));
        view.adjustSize();
        // The whole view, sized to its content, must fit a 1280 by 800 screen.
        EXPECT_LE(view.width(), 1280);
        EXPECT_LE(view.height(), 800);
    });
}

}  // namespace
