// Benchmark of the work-record save, measured side by side in the same run:
//   work_record_save_vs_libpq  one ordinary "Запись" of TForm11 (quantity within the remainder, the
//                              route's first operation, which paints, so both the blank and the paint
//                              are written off; the worker's time-sheet row exists) / the same
//                              statements and queries sent through libpq in one transaction.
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
#include "shopfloor/journal.h"
#include "shopfloor/work_record.h"

using bench::median;
using bench::ms;

namespace {

// Nobody answers here: any box means the save did not go the ordinary way.
class BenchUi : public Ui {
public:
    void message(const QString& text, const QString& caption, Icon) override {
        std::fprintf(stderr, "unexpected message [%s] %s\n", qPrintable(caption), qPrintable(text));
        std::exit(1);
    }
    bool ask(const QString& text, const QString& caption, Icon icon) override {
        message(text, caption, icon);
        return false;
    }
    void showModal(Form& form) override {
        std::fprintf(stderr, "unexpected window %s\n", form.className());
        std::exit(1);
    }
    void busy(bool) override {}
    void progress(int, int) override {}
};

}  // namespace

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
    auto pgvalue = [&](const char* sql) {
        PGresult* r = PQexec(pg, sql);
        const QString v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        PQclear(r);
        return v;
    };

    // A painted product whose route starts with painting, and a large request line of it in
    // production with its blank and paint issued.
    const QString product = pgvalue(
        "insert into cmn_inventory_items.inventory_items(marka, id_nom, id_type, id_msm, massa, ral, ral_cons) "
        "values ('Щиток окрашенный', 5, 2, 4, 2, true, 0.05) returning id");
    const QString tp = pgvalue(QStringLiteral("insert into mnf_proc_tech.proc_tech(s_caption, id_inventory_items, id_gds) "
                                              "values ('Щиток окрашенный', %1, 12) returning id")
                                   .arg(product)
                                   .toUtf8()
                                   .constData());
    pgexec(QStringLiteral("insert into mnf_operation.operation(id_type, id_state, price, id_inventory_items, id_proc_tech, "
                          "orderby) values (6, 0, 3.25, %1, %2, 1), (8, 0, 1, %1, %2, 2)")
               .arg(product, tp)
               .toUtf8());
    const QString doc = pgvalue("insert into mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out) values (1, 23, "
                                "current_date, current_date) returning id");
    const QString line = pgvalue(QStringLiteral("insert into mnf_app.app_spec(id_app_doc, id_ii, cnt, id_ral, id_gds, price, "
                                                "cost_price, state, accept) values (%1, %2, 1000000, 7, 12, 100, 50, 2, true) "
                                                "returning id")
                                     .arg(doc, product)
                                     .toUtf8()
                                     .constData());
    pgexec(QStringLiteral("insert into mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, cnt, done, orderby) "
                          "select %1, %2, o.id, 1000000, 0, o.orderby from mnf_operation.operation o where o.id_proc_tech=%2")
               .arg(line, tp)
               .toUtf8());
    pgexec(QStringLiteral("insert into stk_stocks.spec_out(id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, cnt_gds, "
                          "accept) values (0, 7, 12, %1, %2, 2000000, true), (0, 6, 7, %1, %2, 50000, true)")
               .arg(line, doc)
               .toUtf8());

    TDataModule6 dm;
    BenchUi ui;
    Forms forms(dm, ui);
    dm.connect(bench::odbcString(db));
    StatementObserver observer;
    dm.observer = &observer;
    TForm45& journal = forms.get<TForm45>();
    for (int k = 1; k <= 4; ++k) dm.smena(k).setParam(QStringLiteral("OK"), QStringLiteral("ta"));
    journal.onShow();  // the journal shows today's first shift, as when "Добавить" is pressed
    TForm11& card = forms.get<TForm11>();

    auto fill = [&] {
        card.prepareNew(journal.date);
        card.onShow();
        card.productChoice = product.toLongLong();
        card.onProductCloseUp();
        card.lineChoice = line.toLongLong();
        card.onLineCloseUp();
        card.takePerson({11, QStringLiteral("Фёдоров Р.А.")});
        card.quantity = QStringLiteral("3");
        card.hours = QStringLiteral("1");
    };
    // The statements and queries of one save, in order, as the program sent them.
    QList<QByteArray> texts;
    auto odbcSave = [&] {
        fill();
        observer.clear();
        const double t = ms([&] {
            if (!forms.run([&] { card.onSave(); }) || card.recordId == 0) {
                std::fprintf(stderr, "the save failed\n");
                std::exit(1);
            }
        });
        texts.clear();
        for (const StatementObserver::Entry& e : observer.entries) texts << e.text.toUtf8();
        card.onClosed();
        return t;
    };
    odbcSave();  // makes the time-sheet row; the saves measured find it present

    // The two sides take turns save by save; the first round only warms up.
    std::vector<double> odbcTimes, pqTimes;
    for (int round = 0; round < 31; ++round) {
        const double odbcMs = odbcSave();
        const double pqMs = ms([&] {
            pgexec("begin");
            for (const QByteArray& t : texts) pgexec(t);
            pgexec("commit");
        });
        if (round == 0) continue;
        odbcTimes.push_back(odbcMs);
        pqTimes.push_back(pqMs);
    }
    std::printf("work_record_save_vs_libpq: %.2f\n", median(odbcTimes) / median(pqTimes));
    std::fprintf(stderr, "  (TForm11 save %.2f ms, libpq %.2f ms; %lld statements and queries per save; %zu bytes read)\n",
                 median(odbcTimes), median(pqTimes), static_cast<long long>(texts.size()), touched);
    PQfinish(pg);
    return 0;
}
