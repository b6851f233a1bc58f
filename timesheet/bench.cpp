// Benchmark of the time sheet's rebuild, measured side by side in the same run:
//   timesheet_rebuild_vs_libpq  "Перестроить" of TForm19 for a month of 100 workers x 3 shifts x 22
//                               days / the same statements and queries sent through libpq in one
//                               transaction.
// Runs over a demo database (QOR_BENCH_DB) in the cluster that PGHOST, PGPORT, PGUSER, PGPASSWORD name.
#include <libpq-fe.h>

#include <QCoreApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <vector>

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
    const QByteArray conninfo = bench::libpqString(db);
    PGconn* pg = PQconnectdb(conninfo.constData());
    if (PQstatus(pg) != CONNECTION_OK) {
        std::fprintf(stderr, "libpq: %s\n", PQerrorMessage(pg));
        return 1;
    }
    size_t touched = 0;
    auto pgexec = [&](const QByteArray& sql) {
        PGresult* r = PQexec(pg, sql.constData());
        if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "libpq: %s\n", PQerrorMessage(pg));
            std::exit(1);
        }
        const int rows = PQntuples(r), cols = PQnfields(r);
        for (int i = 0; i < rows; ++i)
            for (int c = 0; c < cols; ++c) touched += size_t(PQgetlength(r, i, c));
        PQclear(r);
    };

    // 100 workers, each in one of the three shifts on each of the first 22 days of March 2031, a
    // month the demo plant never reaches; 8 hours in two records a day.
    pgexec("insert into cmn_contractor.person(s_caption, id_staffpos, id_department, id_role) "
           "select 'Рабочий ' || lpad(g::text, 3, '0'), p.id_staffpos, p.id_department, p.id_role "
           "from generate_series(1, 100) g, (select * from cmn_contractor.person where b_employee order by id limit 1) p");
    pgexec("insert into accounts_dep.smena(w_id, i_id, o_id, cena, kol_vo, data, smena, time) "
           "select p.id, 15, 14, 9.5, 10, date '2031-03-01' + d, 1 + (p.id + d) % 3, h "
           "from (select id from cmn_contractor.person where s_caption like 'Рабочий %') p, generate_series(0, 21) d, "
           "(values (3), (5)) as t(h)");
    pgexec("analyze accounts_dep.smena");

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
        texts.clear();
        for (const StatementObserver::Entry& e : observer.entries) texts << e.text.toUtf8();
        return t;
    };

    // The two sides take turns rebuild by rebuild; the first round only warms up.
    std::vector<double> odbcTimes, pqTimes;
    for (int round = 0; round < 6; ++round) {
        const double odbcMs = odbcRebuild();
        const double pqMs = ms([&] {
            pgexec("begin");
            for (const QByteArray& t : texts) pgexec(t);
            pgexec("commit");
        });
        if (round == 0) continue;
        odbcTimes.push_back(odbcMs);
        pqTimes.push_back(pqMs);
    }
    std::printf("timesheet_rebuild_vs_libpq: %.2f\n", median(odbcTimes) / median(pqTimes));
    std::fprintf(stderr, "  (TForm19 rebuild %.0f ms, libpq %.0f ms; %lld statements and queries per rebuild; %zu bytes read)\n",
                 median(odbcTimes), median(pqTimes), static_cast<long long>(texts.size()), touched);
    PQfinish(pg);
    return 0;
}
