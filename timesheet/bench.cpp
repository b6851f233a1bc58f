// Benchmark of the time sheet's rebuild, measured side by side in the same run:
//   timesheet_rebuild_vs_libpq  "Перестроить" of TForm19 for a month of 100 workers x 3 shifts x 22
//                               days / the same statements and queries sent through libpq in one
//                               transaction.
// Runs over a demo database (QOR_BENCH_DB) in the cluster that PGHOST, PGPORT, PGUSER, PGPASSWORD name.
#include <QCoreApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/bench_libpq.h"
#include "data/bench_support.h"
#include "data/datamodule.h"
#include "data/forms.h"
#include "timesheet/shift_timesheet.h"

using bench::median;
using bench::ms;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QString db = bench::env("QOR_BENCH_DB");
    bench::Libpq pg(db);

    // 100 workers, each in one of the three shifts on each of the first 22 days of March 2031, a
    // month the demo plant never reaches; 8 hours in two records a day.
    pg.exec("insert into cmn_contractor.person(s_caption, id_staffpos, id_department, id_role) "
            "select 'Рабочий ' || lpad(g::text, 3, '0'), p.id_staffpos, p.id_department, p.id_role "
            "from generate_series(1, 100) g, (select * from cmn_contractor.person where b_employee order by id limit 1) p");
    pg.exec("insert into accounts_dep.smena(w_id, i_id, o_id, cena, kol_vo, data, smena, time) "
            "select p.id, 15, 14, 9.5, 10, date '2031-03-01' + d, 1 + (p.id + d) % 3, h "
            "from (select id from cmn_contractor.person where s_caption like 'Рабочий %') p, generate_series(0, 21) d, "
            "(values (3), (5)) as t(h)");
    pg.exec("analyze accounts_dep.smena");

    TDataModule6 dm;
    bench::NoPersonUi ui;
    Forms forms(dm, ui);
    dm.connect(bench::odbcString(db));
    StatementObserver observer;
    dm.observer = &observer;
    TForm19& sheet = forms.get<TForm19>();
    sheet.month = 3;
    sheet.year = 2031;

    QList<QByteArray> texts;
    auto odbcRebuild = [&] {
        observer.clear();
        const double t = ms([&] {
            if (!forms.run([&] { sheet.onRebuild(); })) {
                std::fprintf(stderr, "the rebuild failed\n");
                std::exit(1);
            }
        });
        texts = bench::sentTexts(observer);
        return t;
    };

    // The two sides take turns rebuild by rebuild.
    const bench::SideBySide times = bench::sideBySide(5, odbcRebuild, [&] { return ms([&] { pg.replay(texts); }); });
    std::printf("timesheet_rebuild_vs_libpq: %.2f\n", times.ratio());
    std::fprintf(stderr, "  (TForm19 rebuild %.0f ms, libpq %.0f ms; %lld statements and queries per rebuild; %zu bytes read)\n",
                 median(times.program), median(times.libpq), static_cast<long long>(texts.size()), pg.touched);
    return 0;
}
