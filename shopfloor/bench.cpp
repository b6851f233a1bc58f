// Benchmark of the work-record save, measured side by side in the same run:
//   work_record_save_vs_libpq  one ordinary "Запись" of TForm11 (quantity within the remainder, the
//                              route's first operation, which paints, so both the blank and the paint
//                              are written off; the worker's time-sheet row exists) / the same
//                              statements and queries sent through libpq in one transaction.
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
#include "shopfloor/journal.h"
#include "shopfloor/work_record.h"
#include "shopfloor/work_record_entry.h"

using bench::median;
using bench::ms;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QString db = bench::env("QOR_BENCH_DB");
    bench::Libpq pg(db);

    // A painted product whose route starts with painting, and a large request line of it in
    // production with its blank and paint issued.
    const QString product = pg.value(QStringLiteral(
        "insert into cmn_inventory_items.inventory_items(marka, id_nom, id_type, id_msm, massa, ral, ral_cons) "
        "values ('Щиток окрашенный', 5, 2, 4, 2, true, 0.05) returning id"));
    const QString tp = pg.value(QStringLiteral("insert into mnf_proc_tech.proc_tech(s_caption, id_inventory_items, id_gds) "
                                               "values ('Щиток окрашенный', %1, 12) returning id")
                                    .arg(product));
    pg.exec(QStringLiteral("insert into mnf_operation.operation(id_type, id_state, price, id_inventory_items, id_proc_tech, "
                           "orderby) values (6, 0, 3.25, %1, %2, 1), (8, 0, 1, %1, %2, 2)")
                .arg(product, tp));
    const QString doc = pg.value(QStringLiteral("insert into mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out) values (1, 23, "
                                                "current_date, current_date) returning id"));
    const QString line = pg.value(QStringLiteral("insert into mnf_app.app_spec(id_app_doc, id_ii, cnt, id_ral, id_gds, price, "
                                                 "cost_price, state, accept) values (%1, %2, 1000000, 7, 12, 100, 50, 2, true) "
                                                 "returning id")
                                      .arg(doc, product));
    pg.exec(QStringLiteral("insert into mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, cnt, done, orderby) "
                           "select %1, %2, o.id, 1000000, 0, o.orderby from mnf_operation.operation o where o.id_proc_tech=%2")
                .arg(line, tp));
    pg.exec(QStringLiteral("insert into stk_stocks.spec_out(id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, cnt_gds, "
                           "accept) values (0, 7, 12, %1, %2, 2000000, true), (0, 6, 7, %1, %2, 50000, true)")
                .arg(line, doc));

    TDataModule6 dm;
    bench::NoPersonUi ui;
    Forms forms(dm, ui);
    dm.connect(bench::odbcString(db));
    StatementObserver observer;
    dm.observer = &observer;
    TForm45& journal = forms.get<TForm45>();
    for (int k = 1; k <= 4; ++k) dm.smena(k).setParam(QStringLiteral("OK"), QStringLiteral("ta"));
    journal.onShow();  // the journal shows today's first shift, as when "Добавить" is pressed
    TForm11& card = forms.get<TForm11>();

    const WorkRecordEntry entry{product.toLongLong(), line.toLongLong(), {11, QStringLiteral("Фёдоров Р.А.")},
                                QStringLiteral("3"), QStringLiteral("1")};
    // The statements and queries of one save, in order, as the program sent them.
    QList<QByteArray> texts;
    auto odbcSave = [&] {
        fillNew(card, journal.date, entry);
        observer.clear();
        const double t = ms([&] {
            if (!forms.run([&] { card.onSave(); }) || card.recordId == 0) {
                std::fprintf(stderr, "the save failed\n");
                std::exit(1);
            }
        });
        texts = bench::sentTexts(observer);
        card.onClosed();
        return t;
    };
    odbcSave();  // makes the time-sheet row; the saves measured find it present

    // The two sides take turns save by save.
    const bench::SideBySide times = bench::sideBySide(30, odbcSave, [&] { return ms([&] { pg.replay(texts); }); });
    std::printf("work_record_save_vs_libpq: %.2f\n", times.ratio());
    std::fprintf(stderr, "  (TForm11 save %.2f ms, libpq %.2f ms; %lld statements and queries per save; %zu bytes read)\n",
                 median(times.program), median(times.libpq), static_cast<long long>(texts.size()), pg.touched);
    return 0;
}
