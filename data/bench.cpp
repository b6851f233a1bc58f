// Benchmarks of the data layer, each figure measured side by side in the same run:
//   dataset_open_vs_libpq  opening a DataSet over 100 000 x 10 rows / libpq fetching them as text
//   (odbc_fetch_vs_libpq   the same rows through the bare driver, bound columns, nothing kept: the floor)
//   filter_100k_ms         applying "marka like '%ab%'" to 100 000 fetched rows
//   sort_100k_ms           sorting them by "s_nom, marka DESC"
//   statements_vs_libpq    1000 single-row updates through cmd_all in one transaction / the same via libpq
#include <QCoreApplication>
#include <clocale>
#include <cstdio>
#include <vector>

#include "bench_libpq.h"
#include "bench_support.h"
#include "datamodule.h"

using bench::median;
using bench::ms;

#include <sql.h>
#include <sqlext.h>
namespace {

// The driver alone: every column bound as wide text in 1000-row blocks, nothing kept.
void bareFetch(Connection& c, const char* query) {
    SQLHDBC dbc = static_cast<SQLHDBC>(c.nativeHandle());
    SQLHSTMT st;
    SQLAllocHandle(SQL_HANDLE_STMT, dbc, &st);
    SQLExecDirectA(st, (SQLCHAR*)query, SQL_NTS);
    SQLSMALLINT columns = 0;
    SQLNumResultCols(st, &columns);
    const SQLULEN rows = 1000;
    const SQLLEN width = 256 * 2;
    std::vector<std::vector<char>> buffers{size_t(columns), std::vector<char>(size_t(width) * rows)};
    std::vector<std::vector<SQLLEN>> indicators{size_t(columns), std::vector<SQLLEN>(rows)};
    SQLULEN fetched = 0;
    SQLSetStmtAttr(st, SQL_ATTR_ROW_ARRAY_SIZE, (SQLPOINTER)rows, 0);
    SQLSetStmtAttr(st, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0);
    for (SQLSMALLINT i = 0; i < columns; ++i)
        SQLBindCol(st, SQLUSMALLINT(i + 1), SQL_C_WCHAR, buffers[size_t(i)].data(), width, indicators[size_t(i)].data());
    while (SQL_SUCCEEDED(SQLFetch(st))) {
    }
    SQLFreeHandle(SQL_HANDLE_STMT, st);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QString db = bench::env("QOR_BENCH_DB");
    bench::Libpq pg(db);
    pg.exec("drop table if exists bench_items; create table bench_items as select g as id, "
           "'Изделие ' || (g % 977) || ' ab' || (g % 13) as marka, 'Вид ' || (g % 37) as s_nom, "
           "(g % 1000)::numeric(15,4) / 7 as price, (g % 50)::numeric as qty, date '2024-01-01' + (g % 365) as d_date, "
           "(g % 2 = 0) as ral, repeat('x', 20) as s_description, g % 9 as id_type, (g % 777)::numeric(15,4) * 3 as cost_price "
           "from generate_series(1, 100000) g; alter table bench_items add primary key (id); analyze bench_items");

    TDataModule6 dm;
    dm.connect(bench::odbcString(db));

    // The column mix of the program's big lists: keys, captions, money, quantities, a date, a flag.
    const char* query = "select id, marka, s_nom, price, qty, d_date, ral, s_description, id_type, cost_price from bench_items";
    DataSet ds(dm.ADO_DB, QStringLiteral("bench"), QString::fromLatin1(query));
    std::vector<double> odbcTimes, pqTimes, bareTimes;
    size_t touched = 0;
    for (int round = 0; round < 5; ++round) {
        ds.close();
        odbcTimes.push_back(ms([&] { ds.open(); }));
        bareTimes.push_back(ms([&] { bareFetch(dm.ADO_DB, query); }));
        pqTimes.push_back(ms([&] {
            PGresult* r = PQexec(pg.handle(), query);
            const int rows = PQntuples(r), cols = PQnfields(r);
            for (int i = 0; i < rows; ++i)
                for (int c = 0; c < cols; ++c) touched += size_t(PQgetlength(r, i, c)) + (PQgetvalue(r, i, c)[0] != 0);
            PQclear(r);
        }));
    }
    if (ds.recordCount() != 100000) {
        std::fprintf(stderr, "expected 100000 rows, got %d\n", ds.recordCount());
        return 1;
    }
    std::printf("dataset_open_vs_libpq: %.2f\n", median(odbcTimes) / median(pqTimes));
    std::printf("odbc_fetch_vs_libpq: %.2f\n", median(bareTimes) / median(pqTimes));
    std::fprintf(stderr, "  (DataSet %.1f ms, bare driver %.1f ms, libpq %.1f ms)\n", median(odbcTimes),
                 median(bareTimes), median(pqTimes));

    std::vector<double> filterTimes, sortTimes;
    for (int round = 0; round < 5; ++round) {
        ds.close();
        ds.setFiltered(false);
        ds.setSort(QString());
        ds.open();  // fresh rows: the filter pays for its own case folding
        filterTimes.push_back(ms([&] {
            ds.setFilter(QStringLiteral("marka like '%ab%'"));
            ds.setFiltered(true);
        }));
        ds.setFiltered(false);
        ds.close();
        ds.open();
        sortTimes.push_back(ms([&] { ds.setSort(QStringLiteral("s_nom, marka DESC")); }));
    }
    std::printf("filter_100k_ms: %.1f\n", median(filterTimes));
    std::printf("sort_100k_ms: %.1f\n", median(sortTimes));

    // The two sides take turns statement by statement, so both meet the same state of the machine
    // (scheduler, caches); each updates rows of its own. The first round only warms up.
    std::vector<double> cmdTimes, pqUpdateTimes;
    for (int round = 0; round < 6; ++round) {
        double odbcMs = 0, pqMs = 0;
        dm.beginCommand();
        pg.exec("begin");
        char sql[128];
        for (int i = 1; i <= 1000; ++i) {
            const sql::Statement statement = sql::statement("update bench_items set qty=qty+1 where id={}", sql::id(i));
            odbcMs += ms([&] { dm.cmd_all.execute(statement); });
            std::snprintf(sql, sizeof sql, "update bench_items set qty=qty+1 where id=%d", 50000 + i);
            pqMs += ms([&] { pg.exec(sql); });
        }
        odbcMs += ms([&] { dm.endCommand(true); });
        pqMs += ms([&] { pg.exec("commit"); });
        if (round == 0) continue;
        cmdTimes.push_back(odbcMs);
        pqUpdateTimes.push_back(pqMs);
    }
    std::printf("statements_vs_libpq: %.2f\n", median(cmdTimes) / median(pqUpdateTimes));
    std::fprintf(stderr, "  (cmd_all %.1f ms, libpq %.1f ms; %zu bytes read)\n", median(cmdTimes), median(pqUpdateTimes), touched);
    return 0;
}
