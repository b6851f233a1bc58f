// Benchmark of the spreadsheet export, measured side by side in the same run:
//   xlsx_export_100k_vs_bare   the report window's export of 100 000 rows through our writer (the rows
//                              already fetched) / libxlsxwriter writing the same cells from the same
//                              rows directly; both finish the file.
//   xlsx_export_100k_rss_mb    how much the process grew during the writer's export (constant memory).
// Needs an empty database (QOR_BENCH_DB) in the cluster that PGHOST, PGPORT, PGUSER, PGPASSWORD name.
#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/bench_support.h"
#include "data/dataset.h"
#include "data/ui.h"
#include "reports/report_engine.h"
#include "reports/report_window.h"
#include "reports/spreadsheet.h"

using bench::median;
using bench::ms;

namespace {

// Resident memory of the process, MB.
double residentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Connection connection;
    connection.open(bench::odbcString(bench::env("QOR_BENCH_DB")));
    // Rows shaped as the export's query delivers them: product, kind of work, kind, colour, boxes, quantity.
    DataSet rows(connection, QStringLiteral("XLS_Rep"),
                 QStringLiteral("select (g % 997 + 1)::numeric as kolvo, 'Операция ' || (g % 8) as vid, "
                                "'Изделие стеллажное № ' || (g / 10) as nom, (g % 2)::smallint as naimen, "
                                "(g % 5) as color, round((g % 997 + 1) * 3.1, 2)::numeric as mass "
                                "from generate_series(1, 100000) g order by g"));
    rows.open();

    QTemporaryDir dir;
    bench::NoPersonUi ui;
    SpreadsheetWriter::setFolder(dir.path());
    SpreadsheetWriter::opener() = [](const QString&) { return true; };
    SpreadsheetWriter writer(ui, QStringLiteral("Отчеты"));
    const QByteArray barePath = QFile::encodeName(dir.filePath(QStringLiteral("bare.xlsx")));

    auto ours = [&] {
        writer.open();
        TForm18::writeQuantities(writer, rows, nullptr);
        writer.show(true);
        QFile::remove(writer.path());
    };
    auto bare = [&] {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(barePath.constData(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        const char* headings[] = {"Наименование", "Операция", "Вид продукции", "Коробки", "Кол-во"};
        for (int c = 0; c < 5; ++c) worksheet_write_string(sheet, 0, lxw_col_t(c), headings[c], nullptr);
        lxw_row_t r = 1;
        for (rows.first(); !rows.eof(); rows.next(), ++r) {
            worksheet_write_string(sheet, r, 0, rows.text(QStringLiteral("nom")).toUtf8().constData(), nullptr);
            const QString operation = TForm18::operationText(rows.text(QStringLiteral("vid")), rows.text(QStringLiteral("color")));
            worksheet_write_string(sheet, r, 1, operation.toUtf8().constData(), nullptr);
            worksheet_write_string(sheet, r, 2, report::kindText(rows.text(QStringLiteral("naimen"))).toUtf8().constData(), nullptr);
            worksheet_write_number(sheet, r, 3, rows.asDouble(QStringLiteral("mass")), nullptr);
            worksheet_write_number(sheet, r, 4, std::nearbyint(rows.asDouble(QStringLiteral("kolvo"))), nullptr);
        }
        workbook_close(book);
        QFile::remove(QString::fromLocal8Bit(barePath));
    };

    const double before = residentMb();
    std::vector<double> oursTimes, bareTimes;
    for (int round = 0; round < 6; ++round) {
        const double o = ms(ours);
        const double b = ms(bare);
        if (round == 0) continue;
        oursTimes.push_back(o);
        bareTimes.push_back(b);
    }
    const double grown = residentMb() - before;
    std::printf("xlsx_export_100k_vs_bare: %.2f\n", median(oursTimes) / median(bareTimes));
    std::printf("xlsx_export_100k_rss_mb: %.1f\n", std::max(0.0, grown));
    std::fprintf(stderr, "  (our writer %.0f ms, libxlsxwriter directly %.0f ms; %d rows of 5 cells)\n", median(oursTimes),
                 median(bareTimes), rows.recordCount());
    return 0;
}
