/*
 * Checks the report engine from start to finish: first the number masks and text helpers, then a
 * layout grouped by team and worker, built over rows of an inline query. The built report has
 * group headers, detail lines, sums per group and overall, and page breaks with numbered page
 * footers. Each engine test fills the fixture's DataSet through open() or setSql, calls build()
 * with layout(), and compares Printed::lines(). That is one text per band, whose prefix gives the
 * band kind and group level: RH, GH1, GH2, D, GF2, GF1, RF.
 */
#include "reports/report_engine.h"

#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "reports/report_paint.h"
#include "test_db.h"

using namespace report;

namespace {

// The cases pin several rules: a decimal comma, and rounding half away from zero even for 2.675,
// which a double holds just below the half. A value that rounds to zero (-0.001) loses its minus
// sign. Mask::None prints the shortest form, so 0.1 + 0.2 comes out as 0,3.
TEST(ReportMasks, NumbersPrintedThroughTheirMask) {
    struct Case {
        double value;
        Mask mask;
        const char* text;
    } cases[] = {
        {12.3456, Mask::Three, "12,346"}, {12.3456, Mask::Two, "12,35"}, {12.5, Mask::Zero, "13"},
        {2.675, Mask::Two, "2,68"},       {0.125, Mask::Two, "0,13"},    {-2.5, Mask::Zero, "-3"},
        {-0.001, Mask::Two, "0,00"},      {0, Mask::Three, "0,000"},     {1234567.891, Mask::Two, "1234567,89"},
        {0.1 + 0.2, Mask::None, "0,3"},   {7, Mask::None, "7"},          {0.05, Mask::Two, "0,05"},
    };
    // Streaming c.value names the input that failed.
    for (const Case& c : cases) EXPECT_EQ(masked(c.value, c.mask), QString::fromUtf8(c.text)) << c.value;
    // asStands drops trailing zeros from a numeric text and prints a comma ("12.5000" becomes
    // "12,5"). Text that is not a plain number, like "Резка 1.5", and an empty string come back
    // unchanged.
    EXPECT_EQ(asStands(QStringLiteral("12.5000")), QStringLiteral("12,5"));
    EXPECT_EQ(asStands(QStringLiteral("40")), QStringLiteral("40"));
    EXPECT_EQ(asStands(QStringLiteral("Резка 1.5")), QStringLiteral("Резка 1.5"));
    EXPECT_EQ(asStands(QString()), QString());
}

// Kind "0" is finished products and "1" is blanks. Colour "0" prints nothing, "1" the primer note,
// and any other code a RAL number.
TEST(ReportTexts, KindAndColour) {
    EXPECT_EQ(kindText(QStringLiteral("0")), QStringLiteral("Готовая продукция"));
    EXPECT_EQ(kindText(QStringLiteral("1")), QStringLiteral("Заготовки"));
    EXPECT_EQ(colourText(QStringLiteral("0")), QString());
    EXPECT_EQ(colourText(QStringLiteral("1")), QStringLiteral(" (грунт)"));
    EXPECT_EQ(colourText(QStringLiteral("7")), QStringLiteral(" (RAL: 7)"));
}

// Rows of a small fixture, grouped by team and worker, with sums per group and overall.
class ReportEngine : public BaseDbTest {
protected:
    // Opened on the test database; open() replaces its SQL on each call.
    DataSet rows{dm.ADO_DB, QStringLiteral("rows")};

    // Each tuple is (team, worker, qty, pay). Ordering by team, then worker, keeps each group's
    // rows next to each other, as grouping needs.
    void open(const QString& values) {
        rows.setSql(QStringLiteral("select * from (values %1) as r(team, worker, qty, pay) order by 1, 2").arg(values));
        rows.open();
    }
    static Layout layout() {
        Layout l;
        // A 60 mm text column at x 0, then two 30 mm right-aligned figure columns at x 60 and x
        // 90.
        l.columns = {{0, 60, Align::Left}, {60, 30, Align::Right}, {90, 30, Align::Right}};
        Band title;
        title.items.push_back(Item::line(QStringLiteral("   Заголовок")));
        title.bold = true;
        l.reportHeader.push_back(title);
        // Team is the outer group (level 1) and worker the inner one (level 2). Each group header
        // prints the group's field value.
        Group team;
        team.field = QStringLiteral("team");
        team.header.items.push_back(Item::lineField(QStringLiteral("team")));
        Band teamSums;
        teamSums.items = {Item::sum(1, QStringLiteral("qty")), Item::sum(2, QStringLiteral("pay"), Mask::Two)};
        team.footer.push_back(teamSums);
        Group worker;
        worker.field = QStringLiteral("worker");
        worker.header.items.push_back(Item::lineField(QStringLiteral("worker"), 5));
        Band workerSums;
        workerSums.items = {Item::sum(2, QStringLiteral("pay"), Mask::Three)};
        // The worker footer has two bands: a plain pay sum with three decimals, and a labelled
        // total that sumOf computes from doubled pay, rounded to whole numbers.
        Band workerTotal;
        workerTotal.items = {Item::label(0, QStringLiteral("Итог:")),
                             Item::sumOf(2, [](const Row& r) { return r.number(QStringLiteral("pay")) * 2; }, Mask::Zero)};
        worker.footer = {workerSums, workerTotal};
        l.groups = {team, worker};
        l.detail.items = {Item::field(0, QStringLiteral("worker")), Item::field(1, QStringLiteral("qty")),
                          Item::field(2, QStringLiteral("pay"), Mask::Two)};
        // The report footer sums qty and pay over every row, whatever the groups.
        Band total;
        total.items = {Item::label(0, QStringLiteral("Итого:")), Item::sum(1, QStringLiteral("qty")),
                       Item::sum(2, QStringLiteral("pay"), Mask::Two)};
        l.reportFooter.push_back(total);
        return l;
    }
};

// Traced: Иванов's pays 10.005 + 1 = 11.005 print as "11,005", and doubled, 22.01 prints as "22".
// Team A sums qty 2.5 + 1 + 3 = 6.5 and pay 15.505, shown as "15,51"; the grand total 15.755 shows
// as "15,76". lines() leaves the page footer out, so it is checked on the page's own bands.
TEST_F(ReportEngine, GroupsOpenAndCloseWithTheirSums) {
    open(QStringLiteral("('A', 'Иванов', 2.5, 10.005), ('A', 'Иванов', 1, 1), ('A', 'Петров', 3, 4.5), "
                        "('B', 'Петров', 4, 0.25)"));
    const Printed p = build(layout(), rows);
    EXPECT_EQ(p.lines(), (QStringList{
                             "RH|   Заголовок",
                             "GH1|A",
                             "GH2|Иванов",
                             "D|Иванов|2,5|10,01",
                             "D|Иванов|1|1,00",
                             "GF2|11,005",  // the worker's sums restart with each worker
                             "GF2|Итог:|22",
                             "GH2|Петров",
                             "D|Петров|3|4,50",
                             "GF2|4,500",
                             "GF2|Итог:|9",
                             "GF1|6,5|15,51",
                             "GH1|B",          // a new team opens its workers again, even the same name
                             "GH2|Петров",
                             "D|Петров|4|0,25",
                             "GF2|0,250",
                             "GF2|Итог:|1",
                             "GF1|4|0,25",
                             "RF|Итого:|10,5|15,76",
                         }));
    ASSERT_EQ(p.pages.size(), 1u);
    EXPECT_EQ(p.pages[0].bands.back().describe(), QStringLiteral("PF|Стр. 1 из 1"));
}

// The client-side filter leaves no row, so no group or detail band prints. The report header, a
// footer of zero sums and one page with its footer still do.
TEST_F(ReportEngine, NoRowsStillPrintHeaderAndFooter) {
    open(QStringLiteral("('A', 'x', 1, 1)"));
    rows.setFilter(QStringLiteral("team='Z'"));
    rows.setFiltered(true);
    const Printed p = build(layout(), rows);
    EXPECT_EQ(p.lines(), (QStringList{"RH|   Заголовок", "RF|Итого:|0|0,00"}));
    ASSERT_EQ(p.pages.size(), 1u);
    EXPECT_EQ(p.pages[0].bands.back().kind, BandKind::PageFooter);
}

// g / 40 is integer division, so the 200 rows form five workers of 40 rows under one team, enough
// for more than two pages.
TEST_F(ReportEngine, LongReportsRunOverPagesWithTheirNumbers) {
    rows.setSql(QStringLiteral("select 'A' team, 'W' || (g / 40) worker, 1 qty, 1 pay from generate_series(0, 199) g"));
    rows.open();
    const Printed p = build(layout(), rows);
    ASSERT_GT(p.pages.size(), 2u);
    int details = 0;
    for (size_t i = 0; i < p.pages.size(); ++i) {
        const Page& page = p.pages[i];
        double y = 0;
        for (const PrintedBand& b : page.bands) {
            if (b.kind == BandKind::Detail) ++details;
            // The page footer is skipped: it sits at the page's foot, not after the previous band.
            if (b.kind == BandKind::PageFooter) continue;
            EXPECT_GE(b.y, y);  // bands follow each other down the page, none beyond the footer
            // No band may end below this fixed bound under the 297 mm of an A4 sheet. The 1e-9
            // absorbs floating-point error from summed heights.
            EXPECT_LE(b.y + b.height, 297 - 10 - 6 + 1e-9);
            y = b.y + b.height;
        }
        // A group header is never the last band of a page.
        ASSERT_GE(page.bands.size(), 2u);
        // The last band is the page footer, so size() - 2 is the last printed band. A group header
        // there would leave its first line on the next page.
        EXPECT_NE(page.bands[page.bands.size() - 2].kind, BandKind::GroupHeader);
        EXPECT_EQ(page.bands.back().describe(),
                  QStringLiteral("PF|Стр. %1 из %2").arg(i + 1).arg(p.pages.size()));
    }
    // Counting detail bands on every page shows that no row is lost or repeated at a break.
    EXPECT_EQ(details, 200);
    EXPECT_EQ(p.lines().last(), QStringLiteral("RF|Итого:|200|200,00"));
    // The pages paint (a PDF of them can be written and a page pictured).
    const QImage first = pageImage(p, 0, 40);
    // pageImage gives a null image only when the page's size in dots comes out empty.
    EXPECT_FALSE(first.isNull());
    // A portrait document is narrower than it is tall.
    EXPECT_LT(first.width(), first.height());  // portrait
}

}  // namespace
