/*
 * Defines the monthly timesheet report. A query sums each person's 31 day columns for one month
 * and year. A landscape layout prints the name, the 31 day sums and a total on each row.
 */
#include "reports/timesheet_layout.h"

#include "data/datamodule.h"

using namespace report;

namespace {

// Gives "sum(d1) as sd1,sum(d2) as sd2,…,sum(d31) as sd31", the aliases that the detail band
// reads.
QString daySums() {
    QStringList terms;
    for (int d = 1; d <= 31; ++d) terms << QStringLiteral("sum(d%1) as sd%1").arg(d);
    return terms.join(QLatin1Char(','));
}

}  // namespace

TForm15::TForm15(Forms& f)
    : ReportForm(f, QStringLiteral("Табель по времени")),
      summary(f.dm.ADO_DB, QStringLiteral("summary"),
              QStringLiteral("select person.s_caption fio,") + daySums() +
                  QStringLiteral(" from accounts_dep.h_tabel, cmn_contractor.person person where "
                                 "h_tabel.w_id=person.s_code::t_integer and month=:mnth and year=:yea group by fio "
                                 "order by fio")) {}

void TForm15::open(int month, int year) {
    // The query is closed first so the new month and year take effect when it opens again.
    summary.close();
    summary.setParam(QStringLiteral("mnth"), month);
    summary.setParam(QStringLiteral("yea"), year);
    summary.open();
}

Layout TForm15::layout() const {
    Layout l;
    l.landscape = true;
    // 277 mm across: the name, 31 days and the total.
    constexpr double nameWidth = 53, dayWidth = 6.6;
    l.columns.push_back({0, nameWidth, Align::Left});
    for (int d = 1; d <= 31; ++d) l.columns.push_back({nameWidth + (d - 1) * dayWidth, dayWidth, Align::Center});
    // The day columns end at 53 + 31 × 6.6 = 257.6 mm, and the total starts 1 mm later and takes
    // the remaining 18.4 mm of 277.
    l.columns.push_back({nameWidth + 31 * dayWidth + 1, 277 - nameWidth - 31 * dayWidth - 1, Align::Right});

    Band heading;
    heading.bold = true;
    heading.height = 7;
    heading.items.push_back(Item::label(0, QStringLiteral("Данные за: ") + periodCaption));
    for (int d = 1; d <= 31; ++d) heading.items.push_back(Item::label(d, QString::number(d)));
    heading.items.push_back(Item::label(32, QStringLiteral("Итого")));
    l.reportHeader.push_back(heading);

    l.detail.items.push_back(Item::field(0, QStringLiteral("fio")));
    for (int d = 1; d <= 31; ++d) l.detail.items.push_back(Item::field(d, QStringLiteral("sd%1").arg(d)));
    l.detail.items.push_back(Item::expr(32, [](const Row& r) {
        qint64 total = 0;
        // Each day sum is read as an integer, and a text that is not one adds 0.
        for (int d = 1; d <= 31; ++d) total += r.text(QStringLiteral("sd%1").arg(d)).toLongLong();
        return QString::number(total);
    }));
    l.detail.ruleAbove = true;
    return l;
}
