#include "shopfloor/work_record.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "refdata/person_list.h"
#include "shopfloor/journal.h"
#include "shopfloor/work_record_entry.h"
#include "shopfloor/work_record_view.h"
#include "stock/issue.h"
#include "stock/stock_checks.h"
#include "test_db.h"

namespace {

const QDate kDay(2031, 3, 4);
// Demo plant: the rack upright (routing Зачистка, Покраска, Упаковка; blank 12, paint 7), and two
// employees of the shop floor.
constexpr int kUpright = 16, kUprightBlank = 12, kPaint = 7, kBlankStore = 7, kPaintStore = 6;
constexpr int kWorker = 11, kOther = 12, kThird = 13;

class WorkRecord : public DbTest {
protected:
    TForm45& journal = forms.get<TForm45>();
    TForm11& card = forms.get<TForm11>();

    WorkRecord() {
        for (int k = 1; k <= 4; ++k) dm.smena(k).setParam(QStringLiteral("OK"), QStringLiteral("ta"));
        journal.today = [] { return kDay; };
        journal.onShow();
    }

    // A request line of `product` launched into production: `qty` pieces, one work order per
    // operation of its routing, the blank issued from store 7 and the paint from store 6 (reserved).
    QString launch(int product, const QString& qty, int paint = kPaint) {
        const QString doc = scalar(QStringLiteral("insert into mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out) "
                                                  "values (1, 23, current_date, current_date) returning id"));
        const QString blank = scalar(QStringLiteral("select id_gds from mnf_proc_tech.proc_tech where id_inventory_items=%1")
                                         .arg(product));
        const QString line = scalar(QStringLiteral("insert into mnf_app.app_spec(id_app_doc, id_ii, cnt, id_ral, id_gds, price, "
                                                   "cost_price, state, accept) values (%1, %2, %3, %4, %5, 100, 50, 2, true) "
                                                   "returning id")
                                        .arg(doc).arg(product).arg(qty).arg(paint).arg(blank));
        exec(QStringLiteral("insert into mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, cnt, done, orderby) "
                            "select %1, pt.id, o.id, %2, 0, o.orderby from mnf_proc_tech.proc_tech pt join "
                            "mnf_operation.operation o on o.id_proc_tech = pt.id where pt.id_inventory_items = %3")
                 .arg(line, qty).arg(product));
        exec(QStringLiteral("insert into stk_stocks.spec_out(id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, cnt_gds, "
                            "accept) select 0, %1, %2, %3, %4, ii.massa*%5, true from cmn_inventory_items.inventory_items ii "
                            "where ii.id=%6")
                 .arg(kBlankStore).arg(blank, line, doc, qty).arg(product));
        exec(QStringLiteral("update stk_stocks.stock set reserve=reserve+(select massa*%1 from "
                            "cmn_inventory_items.inventory_items where id=%2) where id_stock=%3 and id_ii=%4")
                 .arg(qty).arg(product).arg(kBlankStore).arg(blank));
        if (paint != 0) {
            exec(QStringLiteral("insert into stk_stocks.spec_out(id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, "
                                "cnt_gds, accept) select 0, %1, %2, %3, %4, ii.ral_cons*%5, true from "
                                "cmn_inventory_items.inventory_items ii where ii.id=%6")
                     .arg(kPaintStore).arg(paint).arg(line, doc, qty).arg(product));
            exec(QStringLiteral("update stk_stocks.stock set reserve=reserve+(select ral_cons*%1 from "
                                "cmn_inventory_items.inventory_items where id=%2) where id_stock=%3 and id_ii=%4")
                     .arg(qty).arg(product).arg(kPaintStore).arg(paint));
        }
        return line;
    }

    // The window as the journal's "Добавить" leaves it, the product and line chosen, the worker
    // named, the quantity typed.
    void fill(TForm11& c, int product, const QString& line, int worker, const QString& qty,
              const QString& hours = QStringLiteral("8")) {
        fillNew(c, kDay, {product, line.toLongLong(), {worker, QStringLiteral(" Работник ")}, qty, hours},
                [&](const std::function<void()>& closeUp) { EXPECT_TRUE(run(closeUp)); });
    }
    bool save(TForm11& c) { return c.forms.run([&] { c.onSave(); }); }

    QString lineState(const QString& line) {
        return scalar(QStringLiteral("select done::numeric(10,2) || '/' || state from mnf_app.app_spec where id=") + line);
    }
    QString workOrders(const QString& line) {
        return scalar(QStringLiteral("select string_agg(done::text, ',' order by orderby) from mnf_proc_tech.tp_operation "
                                     "where app_spec_id=") + line);
    }
    QString stock(int store, int item) {
        return scalar(QStringLiteral("select count::numeric(12,4) || '/' || reserve::numeric(12,4) from stk_stocks.stock "
                                     "where id_stock=%1 and id_ii=%2 and id_ral=0")
                          .arg(store).arg(item));
    }
    // The day's cells of a worker's piece-work rows of shift 1 in March 2031.
    QString sheet(int worker, int day = 4) {
        return scalar(QStringLiteral("select string_agg(coalesce(d%1::text, '-'), ',') from accounts_dep.h_tabel where "
                                     "w_id=%2 and smena=1 and month=3 and year=2031 and i_type=0")
                          .arg(day).arg(worker));
    }
};

// One save of the first operation of a painted product, statement by statement.
TEST_F(WorkRecord, FirstSaveSendsTheStatementsInOrder) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    fill(card, kUpright, line, kWorker, QStringLiteral("4"));
    EXPECT_EQ(card.operationName, QStringLiteral("Зачистка"));
    clearSent();
    ASSERT_TRUE(save(card));
    const QString rec = QString::number(card.recordId);
    ASSERT_NE(card.recordId, 0);
    const QString tp = scalar(QStringLiteral("select id from mnf_proc_tech.proc_tech where id_inventory_items=16"));
    EXPECT_EQ(sent(),
              (QStringList{
                  QStringLiteral("select as1.cnt-as1.done as cnt_done, as1.state from mnf_app.app_spec as1 where as1.id=%1 "
                                 "for update").arg(line),
                  QStringLiteral("select id from cmn_contractor.person where id=11 for no key update"),
                  QStringLiteral("UPDATE mnf_app.app_spec SET done=done+4 WHERE id=%1").arg(line),
                  QStringLiteral("UPDATE mnf_proc_tech.tp_operation SET done=done+4 WHERE app_spec_id=%1 and tp_id=%2 and "
                                 "operation_id=17").arg(line, tp),
                  QStringLiteral("UPDATE stk_stocks.stock SET reserve=reserve-4.0000, count=count-4.0000 WHERE id_ii=12 "
                                 "AND id_stock=7"),
                  QStringLiteral("insert into accounts_dep.SMENA(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, "
                                 "time, vvod,ok, prize, id_doc, id_doc_item, f_gds_qty_use, id_gds_use, id_cons_use) "
                                 "values(11, 16, 17, 2.5,4, 0, to_date('04.03.2031', 'DD.MM.YYYY HH24:MI:SS'), 1, 0, 8, "
                                 "now(), 'no', 0, %1, %2, 0, 12, 0) returning id")
                      .arg(card.docId).arg(line),
                  QStringLiteral("select count(w_id) as cnt from accounts_dep.h_tabel where w_id=11 and smena=1 and month=3 "
                                 "and year=2031 and i_type=0"),
                  QStringLiteral("select sum(time) as tim from accounts_dep.smena where w_id=11 and smena=1 and "
                                 "data=to_date('04.03.2031', 'DD.MM.YYYY') group by w_id, smena, data"),
                  QStringLiteral("insert into accounts_dep.h_tabel(smena, w_id, month, year, d4) values(1, 11, 3, 2031, 8)"),
              }));
    EXPECT_EQ(lineState(line), QStringLiteral("4.00/2"));
    EXPECT_EQ(workOrders(line), QStringLiteral("4,0,0"));
    EXPECT_EQ(sheet(kWorker), QStringLiteral("8"));
    // The window now edits the brigade; the journal shows the record as its current row.
    EXPECT_FALSE(card.fieldsEnabled);
    EXPECT_TRUE(card.brigadeEnabled);
    EXPECT_EQ(card.recordLabel, rec);
    EXPECT_EQ(card.mainWorkerId, kWorker);
    EXPECT_EQ(dm.Smena1.text(QStringLiteral("id")), rec);
    EXPECT_EQ(dm.Smena1.text(QStringLiteral("summa")), QStringLiteral("10.00"));
    // "Запись" works once.
    clearSent();
    EXPECT_TRUE(run([&] { card.onSave(); }));
    EXPECT_TRUE(sent().isEmpty());
}

// 10 pieces through three operations: done counts through the operation in progress and starts
// again from 0; after the last one the line is ready. Blank on the first operation, paint on
// "Покраска", nothing on packing.
TEST_F(WorkRecord, TenPiecesThroughThreeOperations) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    const QString blank0 = stock(kBlankStore, kUprightBlank), paint0 = stock(kPaintStore, kPaint);
    struct Step {
        QString shown, qty, operation, line, orders;
    };
    const std::vector<Step> steps = {
        {QStringLiteral("10"), QStringLiteral("6"), QStringLiteral("Зачистка"), QStringLiteral("6.00/2"), QStringLiteral("6,0,0")},
        {QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("Зачистка"), QStringLiteral("0.00/2"), QStringLiteral("10,0,0")},
        {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("Покраска"), QStringLiteral("0.00/2"), QStringLiteral("10,10,0")},
        {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("Упаковка"), QStringLiteral("10.00/3"), QStringLiteral("10,10,10")},
    };
    for (const Step& s : steps) {
        fill(card, kUpright, line, kWorker, s.qty);
        EXPECT_EQ(card.operationName, s.operation);
        EXPECT_TRUE(run([&] { card.onLineCloseUp(); }));  // the remainder as the window offers it
        EXPECT_EQ(card.quantity, s.shown);
        card.takePerson({kWorker, QStringLiteral("Фёдоров")});
        card.quantity = s.qty;
        ASSERT_TRUE(save(card)) << s.qty.toStdString();
        card.onClosed();
        EXPECT_EQ(lineState(line), s.line) << s.operation.toStdString();
        EXPECT_EQ(workOrders(line), s.orders) << s.operation.toStdString();
    }
    // 10 x 1 of the blank off store 7, 10 x 0.09 of the paint off store 6, count and reserve alike.
    auto minus = [](const QString& before, double by) {
        const QStringList p = before.split(QLatin1Char('/'));
        return QStringLiteral("%1/%2").arg(p[0].toDouble() - by, 0, 'f', 4).arg(p[1].toDouble() - by, 0, 'f', 4);
    };
    EXPECT_EQ(stock(kBlankStore, kUprightBlank), minus(blank0, 10));
    EXPECT_EQ(stock(kPaintStore, kPaint), minus(paint0, 0.9));
    // A ready line is no longer offered.
    card.prepareNew(kDay);
    card.onShow();
    EXPECT_FALSE(card.products.locate(QStringLiteral("id_ii"), QString::number(kUpright)));
    // Every change of the stock count is in the movement log, under the login that made it.
    EXPECT_EQ(count(QStringLiteral("stk_stocks.stk_move where id_ii in (12, 7) and s_user = '%1' and d_date > now() - "
                                   "interval '1 hour'")
                        .arg(TestCluster::get().login)),
              3);
}

// Choosing a line fills the quantity with its remainder and forgets the worker chosen before.
TEST_F(WorkRecord, LineChoiceFillsTheRemainderAndClearsTheWorker) {
    const QString first = launch(kUpright, QStringLiteral("12.5"));
    const QString second = launch(kUpright, QStringLiteral("7"));
    exec(QStringLiteral("update mnf_app.app_spec set done=3 where id=") + first);
    fill(card, kUpright, first, kWorker, QStringLiteral("1"));
    EXPECT_EQ(card.workerName, QStringLiteral("Работник"));
    EXPECT_EQ(card.workerId, kWorker);
    const std::vector<std::tuple<QString, QString, double>> cases = {
        {first, QStringLiteral("9,5"), 9.5},
        {second, QStringLiteral("7"), 7},
    };
    for (const auto& [line, shown, remaining] : cases) {
        card.lineChoice = line.toLongLong();
        EXPECT_TRUE(run([&] { card.onLineCloseUp(); }));
        EXPECT_EQ(card.quantity, shown);
        EXPECT_EQ(card.remaining, remaining);
        EXPECT_EQ(card.lineId, line.toLongLong());
        EXPECT_TRUE(card.workerName.isEmpty());
        EXPECT_EQ(card.workerId, 0);
        EXPECT_EQ(card.memberId, 0);
        EXPECT_TRUE(card.workerEnabled);
        EXPECT_EQ(card.basePriceText, QStringLiteral("2,5"));
        card.takePerson({kWorker, QStringLiteral("Фёдоров Р.А.")});
    }
    // Another product empties the line choice; saving then asks for the line.
    card.productChoice = 17;
    EXPECT_TRUE(run([&] { card.onProductCloseUp(); }));
    EXPECT_FALSE(card.lineChoice.has_value());
    clearSent();
    ui.expectError(kAllFieldsRequired);
    EXPECT_TRUE(run([&] { card.onSave(); }));
    EXPECT_EQ(card.focus, TForm11::Box::Line);
    EXPECT_TRUE(sent().isEmpty());
}

// Boxes left blank or not numbers: a message, the focus on the box, nothing sent.
TEST_F(WorkRecord, BadInputIsRefusedBeforeAnythingIsSent) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    struct Case {
        QString worker, qty, hours, defects, message;
        TForm11::Box focus;
    };
    const std::vector<Case> cases = {
        {QString(), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("0"), kAllFieldsRequired, TForm11::Box::Worker},
        {QStringLiteral("Фёдоров"), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral(" "), kAllFieldsRequired,
         TForm11::Box::Defects},
        {QStringLiteral("Фёдоров"), QStringLiteral("1,2,3"), QStringLiteral("8"), QStringLiteral("0"),
         QStringLiteral("В поле \"Кол-во\" должно быть число, а введено \"1,2,3\"."), TForm11::Box::Quantity},
        {QStringLiteral("Фёдоров"), QStringLiteral(""), QStringLiteral("8"), QStringLiteral("0"),
         QStringLiteral("В поле \"Кол-во\" должно быть число больше 0, а введено \"0\"."), TForm11::Box::Quantity},
        {QStringLiteral("Фёдоров"), QStringLiteral("-2"), QStringLiteral("8"), QStringLiteral("0"),
         QStringLiteral("В поле \"Кол-во\" должно быть число больше 0, а введено \"-2\"."), TForm11::Box::Quantity},
        {QStringLiteral("Фёдоров"), QStringLiteral("2"), QStringLiteral("8); drop table x; --"), QStringLiteral("0"),
         QStringLiteral("В поле \"Время\" должно быть целое число, а введено \"8); drop table x; --\"."),
         TForm11::Box::Hours},
        {QStringLiteral("Фёдоров"), QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("1.5"),
         QStringLiteral("В поле \"Брак\" должно быть целое число, а введено \"1.5\"."), TForm11::Box::Defects},
    };
    for (const Case& c : cases) {
        fill(card, kUpright, line, kWorker, c.qty);
        card.workerName = c.worker;
        card.hours = c.hours;
        card.defects = c.defects;
        clearSent();
        ui.expectError(c.message);
        save(card);
        EXPECT_EQ(card.focus, c.focus) << c.message.toStdString();
        EXPECT_TRUE(sent().isEmpty()) << c.message.toStdString();
        EXPECT_EQ(card.recordId, 0);
    }
    // An empty hours box counts as 0 hours, as leaving it would have made it.
    fill(card, kUpright, line, kWorker, QStringLiteral("1"), QString());
    ASSERT_TRUE(save(card));
    EXPECT_EQ(scalar(QStringLiteral("select time from accounts_dep.smena where id=%1").arg(card.recordId)),
              QStringLiteral("0"));
}

// Q = R is no excess; Q = R + 0.5 is. An excess while the product has two lines in production is
// refused before anything is sent.
TEST_F(WorkRecord, ExcessBoundaryAndTwoOpenLines) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    fill(card, kUpright, line, kWorker, QStringLiteral("10"));
    ASSERT_TRUE(save(card));
    EXPECT_EQ(workOrders(line), QStringLiteral("10,0,0"));
    card.onClosed();

    fill(card, kUpright, line, kWorker, QStringLiteral("10,5"));
    clearSent();
    ui.expectQuestion(kExcessQuestion, QStringLiteral("Внимание"), Icon::Question, false);
    save(card);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(card.recordId, 0);

    launch(kUpright, QStringLiteral("5"));
    fill(card, kUpright, line, kWorker, QStringLiteral("10,5"));
    EXPECT_EQ(card.lines.recordCount(), 2);
    clearSent();
    ui.expectError(kExcessWithOpenLines);
    save(card);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(workOrders(line), QStringLiteral("10,0,0"));
}

// An excess on the only line in production goes through the reserve: more than the free blanks is
// refused with nothing sent; two extra pieces get their own line E from the issue window, L gets its
// remaining 10 and E the 2, and the 12 blanks leave the store's count and reserve.
TEST_F(WorkRecord, ExcessIssuesTheExtraPiecesAndRecordsThem) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    EXPECT_EQ(stock(kBlankStore, kUprightBlank), QStringLiteral("90.0000/10.0000"));
    fill(card, kUpright, line, kWorker, QStringLiteral("200"));
    ui.expectQuestion(kExcessQuestion, QStringLiteral("Внимание"), Icon::Question, true);
    ui.expectError(QStringLiteral("Заготовок на складе недостаточно!"));
    clearSent();
    save(card);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(card.recordId, 0);

    card.quantity = QStringLiteral("12");
    ui.expectQuestion(kExcessQuestion, QStringLiteral("Внимание"), Icon::Question, true);
    ui.onShow<TForm72>([](TForm72& w) {
        EXPECT_EQ(w.Tag, 48);
        EXPECT_FALSE(w.quantityEnabled);
        EXPECT_EQ(w.quantity, QStringLiteral("2"));
        w.stockChoice = kBlankStore;
        w.paintChoice = kPaintStore;
        ASSERT_TRUE(w.forms.run([&] { w.onSave(); }));
    });
    ASSERT_TRUE(save(card));
    ASSERT_NE(card.recordId, 0);
    const QString extra = QString::number(card.extraLineId);
    EXPECT_EQ(card.excessQuantity, 2);
    EXPECT_EQ(workOrders(line), QStringLiteral("10,0,0"));
    EXPECT_EQ(workOrders(extra), QStringLiteral("2,0,0"));
    // Both lines go on to the next operation from 0.
    EXPECT_EQ(lineState(line), QStringLiteral("0.00/2"));
    EXPECT_EQ(lineState(extra), QStringLiteral("0.00/2"));
    EXPECT_EQ(stock(kBlankStore, kUprightBlank), QStringLiteral("78.0000/0.0000"));
    EXPECT_EQ(stock(kPaintStore, kPaint), QStringLiteral("66.0000/1.0800"));
    EXPECT_EQ(scalar(QStringLiteral("select kol_vo from accounts_dep.smena where id=%1").arg(card.recordId)),
              QStringLiteral("12"));
    EXPECT_EQ(scalar(kBooksDisagree), QString());
}

// The extra pieces issued from another store than the line's own: each store gives up what it
// reserved, the line's store its 10 pieces' blanks, the other the 2 extra pieces' blanks.
TEST_F(WorkRecord, ExcessIssuedFromAnotherStoreIsWrittenOffThere) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    exec(QStringLiteral("insert into stk_stocks.stock(id_stock, id_ii, id_ral, count, reserve) values (%1, %2, 0, 20, 0)")
             .arg(kPaintStore)
             .arg(kUprightBlank));
    fill(card, kUpright, line, kWorker, QStringLiteral("12"));
    ui.expectQuestion(kExcessQuestion, QStringLiteral("Внимание"), Icon::Question, true);
    ui.onShow<TForm72>([](TForm72& w) {
        w.stockChoice = kPaintStore;
        w.paintChoice = kPaintStore;
        ASSERT_TRUE(w.forms.run([&] { w.onSave(); }));
    });
    ASSERT_TRUE(save(card));
    ASSERT_NE(card.recordId, 0);
    EXPECT_EQ(stock(kBlankStore, kUprightBlank), QStringLiteral("80.0000/0.0000"));
    EXPECT_EQ(stock(kPaintStore, kUprightBlank), QStringLiteral("18.0000/0.0000"));
    EXPECT_EQ(scalar(QStringLiteral("select kol_vo from accounts_dep.smena where id=%1").arg(card.recordId)),
              QStringLiteral("12"));
    EXPECT_EQ(scalar(kBooksDisagree), QString());
}

// Blank on the route's first operation, paint on an operation named "Покраска" in any case and
// with blanks around it, both on an operation that is both, nothing on the others.
TEST_F(WorkRecord, BlankAndPaintWriteOffs) {
    // A product painted first: its routing starts with a painting operation whose type is written
    // " покраска " (another type than the demo's "Покраска").
    const QString type = scalar(QStringLiteral("insert into mnf_operation.operation_type(s_caption) values (' покраска ') "
                                               "returning id"));
    const QString product = scalar(QStringLiteral("insert into cmn_inventory_items.inventory_items(marka, id_nom, id_type, "
                                                  "id_msm, massa, ral, ral_cons) values ('Щиток', 5, 2, 4, 2, true, 0.5) "
                                                  "returning id"));
    const QString tp = scalar(QStringLiteral("insert into mnf_proc_tech.proc_tech(s_caption, id_inventory_items, id_gds) "
                                             "values ('Щиток', %1, 12) returning id").arg(product));
    exec(QStringLiteral("insert into mnf_operation.operation(id_type, id_state, price, id_inventory_items, id_proc_tech, "
                        "orderby) values (%1, 0, 1, %2, %3, 1), (8, 0, 1, %2, %3, 2)").arg(type, product, tp));
    const QString shield = launch(product.toInt(), QStringLiteral("4"));
    const QString upright = launch(kUpright, QStringLiteral("4"));
    exec(QStringLiteral("update mnf_proc_tech.tp_operation set done=cnt where app_spec_id=%1 and orderby=1").arg(upright));

    struct Case {
        QString line;
        int product;
        double blank, paint;  // written off count and reserve alike
    };
    const std::vector<Case> cases = {
        {shield, product.toInt(), 8, 2},      // first and painting: 4 x 2 blank, 4 x 0.5 paint
        {upright, kUpright, 0, 0.36},          // "Покраска", not first
        {shield, product.toInt(), 0, 0},       // packing
    };
    for (const Case& c : cases) {
        const QString blank0 = stock(kBlankStore, kUprightBlank), paint0 = stock(kPaintStore, kPaint);
        fill(card, c.product, c.line, kWorker, QStringLiteral("4"));
        ASSERT_TRUE(save(card));
        card.onClosed();
        auto moved = [](const QString& before, const QString& after) {
            const QStringList b = before.split(QLatin1Char('/')), a = after.split(QLatin1Char('/'));
            return std::pair{b[0].toDouble() - a[0].toDouble(), b[1].toDouble() - a[1].toDouble()};
        };
        EXPECT_EQ(moved(blank0, stock(kBlankStore, kUprightBlank)), (std::pair{c.blank, c.blank})) << card.operationName.toStdString();
        const auto paint = moved(paint0, stock(kPaintStore, kPaint));
        EXPECT_NEAR(paint.first, c.paint, 1e-9) << card.operationName.toStdString();
        EXPECT_NEAR(paint.second, c.paint, 1e-9) << card.operationName.toStdString();
    }
}

// The first record of a day makes the row of the month; the next one of the same day and kind
// writes the day's total. Rows of the extra-pay kinds stay as they are.
TEST_F(WorkRecord, TimeSheetHoldsTheDaysTotal) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    exec(QStringLiteral("insert into accounts_dep.h_tabel(w_id, smena, month, year, i_type, d4) values (11, 1, 3, 2031, 7777, 3), "
                        "(11, 1, 3, 2031, 7778, 5)"));
    const std::vector<std::pair<QString, QString>> saves = {{QStringLiteral("8"), QStringLiteral("8")},
                                                            {QStringLiteral("3"), QStringLiteral("11")}};
    for (const auto& [hours, day] : saves) {
        fill(card, kUpright, line, kWorker, QStringLiteral("1"), hours);
        ASSERT_TRUE(save(card));
        card.onClosed();
        EXPECT_EQ(sheet(kWorker), day);
    }
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(i_type || ':' || d4, ',' order by i_type) from accounts_dep.h_tabel "
                                    "where w_id=11 and month=3 and year=2031")),
              QStringLiteral("0:11,7777:3,7778:5"));
    // Only that day's cell is written.
    EXPECT_EQ(count(QStringLiteral("accounts_dep.h_tabel where w_id=11 and i_type=0 and month=3 and year=2031 and d5 is null "
                                   "and d3 is null")),
              1);
}

// Brigade: the worker himself is no member; a brigade of three divides the record; "Выход" keeps the
// record and leaves other records' members alone.
TEST_F(WorkRecord, BrigadeMembersAndDivision) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    fill(card, kUpright, line, kWorker, QStringLiteral("10"));
    card.defects = QStringLiteral("2");
    ASSERT_TRUE(save(card));
    const qint64 rec = card.recordId;

    // The personnel list in mode 11: the record's own worker adds nothing, the others are members.
    auto choose = [&](int person, bool refused = false) {
        ui.onShow<TForm5>([this, person](TForm5& list) {
            EXPECT_EQ(list.Tag, 11);
            EXPECT_EQ(list.editCaption, QStringLiteral("Выбрать"));
            EXPECT_FALSE(list.addVisible);
            ASSERT_TRUE(list.list().locate(QStringLiteral("id"), QString::number(person)));
            EXPECT_TRUE(run([&] { list.onEdit(); }));
        });
        if (refused) ui.expectError(kCannotSave);
        run([&] { card.onAddMember(); });
    };
    choose(kWorker);
    EXPECT_TRUE(card.brigade.isEmpty());
    choose(kOther);
    choose(kThird);
    EXPECT_EQ(card.brigade.recordCount(), 2);
    EXPECT_EQ(card.workerName, QStringLiteral("Работник"));  // the name stays the record's worker's
    // Twice the same member: the database refuses, the window says so and stays usable.
    choose(kThird, true);
    EXPECT_EQ(card.brigade.recordCount(), 2);
    // Removing a member.
    card.brigade.first();
    const QString first = card.brigade.text(QStringLiteral("id"));
    clearSent();
    run([&] { card.onRemoveMember(); });
    EXPECT_EQ(sent(), QStringList{QStringLiteral("delete from accounts_dep.person_temp where id=") + first});
    EXPECT_EQ(card.brigade.recordCount(), 1);
    choose(kOther);
    EXPECT_EQ(card.brigade.recordCount(), 2);

    clearSent();
    run([&] { card.onDivide(); });
    EXPECT_EQ(observer.entries.back().text, QStringLiteral("select accounts_dep.divide_between_person(%1)").arg(rec));
    EXPECT_TRUE(card.takeCloseRequest());
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(w_id || ':' || kol_vo::numeric(10,2) || ':' || brak, ',' order by "
                                    "id) from accounts_dep.smena where id_doc_item=") + line),
              QStringLiteral("11:4.00:1,13:3.00:1,12:3.00:0"));
    EXPECT_EQ(count(QStringLiteral("accounts_dep.person_temp")), 0);
    // The counters moved once, by the record's quantity.
    EXPECT_EQ(workOrders(line), QStringLiteral("10,0,0"));
    EXPECT_EQ(sheet(kOther), QStringLiteral("8"));
}

// A lost connection in the brigade's commands is no refusal of the member or of the division: it
// goes down the one lost-connection path instead of "cannot save"; "Выход" still closes.
TEST_F(WorkRecord, LostConnectionInTheBrigadeCommands) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    fill(card, kUpright, line, kWorker, QStringLiteral("10"));
    ASSERT_TRUE(save(card));
    struct Case {
        const char* what;
        std::function<void()> command;
        bool completes, closes;
        std::function<void()> chooser;  // what the person does in a chooser first, if one is shown
    };
    const Case cases[] = {
        // The personnel list to choose from cannot even be read.
        {"choose a member", [&] { card.onAddMember(); }, false, false, nullptr},
        // The member is chosen, then the connection goes before the insert.
        {"add the chosen member", [&] { card.onAddMember(); }, false, false,
         [&] {
             ui.onShow<TForm5>([this](TForm5& list) {
                 ASSERT_TRUE(list.list().locate(QStringLiteral("id"), QString::number(kOther)));
                 EXPECT_TRUE(run([&] { list.onEdit(); }));
                 cutOffModule();
             });
         }},
        {"divide", [&] { card.onDivide(); }, false, false, nullptr},
        {"exit", [&] { card.onExit(); }, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.chooser) c.chooser();
        else cutOffModule();
        ui.expectQuestion(kConnectionLost, QStringLiteral("Ошибка"), Icon::Error, true);
        EXPECT_EQ(run(c.command), c.completes);
        ui.verify();
        EXPECT_EQ(card.takeCloseRequest(), c.closes);
    }
    EXPECT_EQ(count(QStringLiteral("accounts_dep.smena where id=%1 and kol_vo=10").arg(card.recordId)), 1);
}

TEST_F(WorkRecord, ExitKeepsTheRecordAndOtherBrigades) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    const QString other = scalar(QStringLiteral("select min(id) from accounts_dep.smena"));
    exec(QStringLiteral("insert into accounts_dep.person_temp(id_smena, id_person) values (%1, 12)").arg(other));
    fill(card, kUpright, line, kWorker, QStringLiteral("5"));
    ASSERT_TRUE(save(card));
    exec(QStringLiteral("insert into accounts_dep.person_temp(id_smena, id_person) values (%1, 13)").arg(card.recordId));
    clearSent();
    run([&] { card.onExit(); });
    EXPECT_EQ(sent(), QStringList{QStringLiteral("delete from accounts_dep.person_temp where id_smena = %1").arg(card.recordId)});
    EXPECT_TRUE(card.takeCloseRequest());
    EXPECT_EQ(count(QStringLiteral("accounts_dep.smena where id=%1 and kol_vo=5").arg(card.recordId)), 1);
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(id_smena || ':' || id_person, ',') from accounts_dep.person_temp")),
              other + QStringLiteral(":12"));
    // The next opening starts clean.
    card.onClosed();
    EXPECT_TRUE(card.fieldsEnabled);
    EXPECT_FALSE(card.brigade.active());
    EXPECT_FALSE(card.operations.active());
}

// The journal's "Добавить": the window in add mode with what the journal hands over, the picker in
// mode 11 for the worker, and the journal's list showing the new record at once.
TEST_F(WorkRecord, JournalAddOpensTheWindowAndShowsTheNewRecord) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    EXPECT_TRUE(run([&] { journal.onDateChanged(kDay); }));
    qint64 rec = 0;
    ui.onShow<TForm11>([&](TForm11& c) {
        EXPECT_EQ(c.Tag, 1);
        EXPECT_EQ(c.Caption, QStringLiteral("Заведение новой позиции (11)"));
        EXPECT_EQ(c.date, kDay);
        EXPECT_EQ(c.defects, QStringLiteral("0"));
        EXPECT_EQ(c.hours, QStringLiteral("0"));
        EXPECT_TRUE(c.quantity.isEmpty());
        EXPECT_FALSE(c.productChoice || c.lineChoice);
        EXPECT_FALSE(c.brigadeEnabled);
        EXPECT_FALSE(c.workerEnabled);
        EXPECT_EQ(c.focus, TForm11::Box::Product);
        EXPECT_TRUE(c.products.locate(QStringLiteral("id_ii"), QString::number(kUpright)));
        c.productChoice = kUpright;
        EXPECT_TRUE(run([&] { c.onProductCloseUp(); }));
        c.lineChoice = line.toLongLong();
        EXPECT_TRUE(run([&] { c.onLineCloseUp(); }));
        ui.onShow<TForm5>([this](TForm5& list) {
            ASSERT_TRUE(list.list().locate(QStringLiteral("id"), QStringLiteral("11")));
            EXPECT_TRUE(run([&] { list.onEdit(); }));
        });
        EXPECT_TRUE(run([&] { c.onChooseWorker(); }));
        EXPECT_EQ(c.workerId, kWorker);
        EXPECT_FALSE(c.workerName.isEmpty());
        c.hours = QStringLiteral("8");
        ASSERT_TRUE(c.forms.run([&] { c.onSave(); }));
        rec = c.recordId;
        EXPECT_TRUE(run([&] { c.onExit(); }));
    });
    run([&] { journal.onAdd(); });
    ASSERT_NE(rec, 0);
    EXPECT_TRUE(dm.Smena1.locate(QStringLiteral("id"), QString::number(rec)));
    EXPECT_EQ(dm.Smena1.text(QStringLiteral("kol_vo")), QStringLiteral("10"));
    // Nothing is left of the window's state for the next opening.
    EXPECT_FALSE(card.brigade.active());
    EXPECT_TRUE(card.fieldsEnabled);
}

// A line finished at another workstation after the lists were read: choosing it says so, and the
// list is read again without it.
TEST_F(WorkRecord, LineFinishedElsewhereSinceTheListWasRead) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    card.prepareNew(kDay);
    card.onShow();
    card.productChoice = kUpright;
    ASSERT_TRUE(run([&] { card.onProductCloseUp(); }));
    ASSERT_TRUE(card.lines.locate(QStringLiteral("id_app_spec"), line));
    exec(QStringLiteral("update mnf_proc_tech.tp_operation set done=cnt where app_spec_id=") + line);
    exec(QStringLiteral("update mnf_app.app_spec set state=3 where id=") + line);
    card.lineChoice = line.toLongLong();
    ui.expectError(kLineNotInProduction);
    EXPECT_TRUE(run([&] { card.onLineCloseUp(); }));
    EXPECT_FALSE(card.lineChoice.has_value());
    EXPECT_FALSE(card.workerEnabled);
    EXPECT_EQ(card.focus, TForm11::Box::Line);
    EXPECT_FALSE(card.lines.locate(QStringLiteral("id_app_spec"), line));
}

// Two masters at two workstations. Each save locks the line and the worker inside its own step: the
// second waits, then reads what the first left.
class TwoMasters : public WorkRecord {
protected:
    Workstation ws2{db};
    ScriptedUi& ui2 = ws2.ui;
    Forms& forms2 = ws2.forms;
    TForm11& card2 = forms2.get<TForm11>();

    // The first save runs up to its commit; the second starts in its own thread and must be waiting
    // for a lock before the first commits.
    void interleave(const std::function<void()>& second) {
        EXPECT_TRUE(DbTest::interleave([&] { EXPECT_TRUE(run([&] { card.onSave(); })); }, second))
            << "the second save did not wait for the first";
    }
};

TEST_F(TwoMasters, SameLineNeverOvershootsIt) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    fill(card, kUpright, line, kWorker, QStringLiteral("6"));
    fill(card2, kUpright, line, kOther, QStringLiteral("6"));
    ui2.expectError(QStringLiteral("Строку заявки изменили на другом рабочем месте: осталось 4, операция «Зачистка». "
                                   "Проверьте данные и нажмите «Запись» ещё раз."));
    bool secondSaved = true;
    interleave([&] { secondSaved = forms2.run([&] { card2.onSave(); }) && card2.recordId != 0; });
    EXPECT_FALSE(secondSaved);
    EXPECT_EQ(card2.remaining, 4);
    EXPECT_EQ(lineState(line), QStringLiteral("6.00/2"));
    EXPECT_EQ(workOrders(line), QStringLiteral("6,0,0"));
    EXPECT_EQ(count(QStringLiteral("accounts_dep.smena where id_doc_item=") + line), 1);
    // With the quantity corrected the second master's save goes through.
    card2.quantity = QStringLiteral("4");
    ASSERT_TRUE(forms2.run([&] { card2.onSave(); }));
    EXPECT_EQ(lineState(line), QStringLiteral("0.00/2"));
    EXPECT_EQ(workOrders(line), QStringLiteral("10,0,0"));
}

// An excess counts on what remained when the master pressed "Запись". Once another master has
// recorded on the line meanwhile, the excess save is refused: nothing of the line is written off
// twice, and the extra pieces already issued stay on their own line, reserved.
TEST_F(TwoMasters, ExcessAfterAnotherMastersRecordIsRefused) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    fill(card, kUpright, line, kWorker, QStringLiteral("6"));
    fill(card2, kUpright, line, kOther, QStringLiteral("12"));
    ui2.expectQuestion(kExcessQuestion, QStringLiteral("Внимание"), Icon::Question, true);
    ui2.onShow<TForm72>([](TForm72& w) {
        w.stockChoice = kBlankStore;
        w.paintChoice = kPaintStore;
        ASSERT_TRUE(w.forms.run([&] { w.onSave(); }));
    });
    ui2.expectError(QStringLiteral("Строку заявки изменили на другом рабочем месте: осталось 4, операция «Зачистка». "
                                   "Проверьте данные и нажмите «Запись» ещё раз."));
    bool secondSaved = true;
    interleave([&] { secondSaved = forms2.run([&] { card2.onSave(); }) && card2.recordId != 0; });
    EXPECT_FALSE(secondSaved);
    EXPECT_EQ(workOrders(line), QStringLiteral("6,0,0"));
    EXPECT_EQ(count(QStringLiteral("accounts_dep.smena where id_doc_item=") + line), 1);
    // 90 blanks with 10 reserved for the line; the first master used 6, the extra 2 are reserved.
    EXPECT_EQ(stock(kBlankStore, kUprightBlank), QStringLiteral("84.0000/6.0000"));
    EXPECT_EQ(scalar(kBooksDisagree), QString());
}

TEST_F(TwoMasters, SameWorkerSameDayKeepsOneRowWithAllHours) {
    const QString first = launch(kUpright, QStringLiteral("10"));
    const QString second = launch(kUpright, QStringLiteral("10"));
    fill(card, kUpright, first, kWorker, QStringLiteral("2"), QStringLiteral("5"));
    fill(card2, kUpright, second, kWorker, QStringLiteral("3"), QStringLiteral("4"));
    bool secondSaved = false;
    interleave([&] { secondSaved = forms2.run([&] { card2.onSave(); }); });
    EXPECT_TRUE(secondSaved);
    EXPECT_EQ(sheet(kWorker), QStringLiteral("9"));
    EXPECT_EQ(workOrders(first), QStringLiteral("2,0,0"));
    EXPECT_EQ(workOrders(second), QStringLiteral("3,0,0"));
}

}  // namespace

namespace {

// The window as a person meets it: focus in "Продукция", every box named by its label, the worker
// box usable once a line is chosen, and Escape discarding the brigade like "Выход".
TEST_F(WorkRecord, ViewFocusLabelsAndEscape) {
    const QString line = launch(kUpright, QStringLiteral("10"));
    card.prepareNew(kDay);
    card.onShow();
    TForm11View view(card);
    view.show();
    QApplication::setActiveWindow(&view);
    QApplication::processEvents();
    EXPECT_TRUE(view.productBox->hasFocus());
    EXPECT_LE(view.width(), 1280);
    EXPECT_LE(view.height(), 800);
    QStringList unnamed;
    for (QLineEdit* box : view.findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(box->parentWidget()) || qobject_cast<QDateEdit*>(box->parentWidget())) continue;
        bool named = false;
        for (QLabel* label : view.findChildren<QLabel*>()) named = named || label->buddy() == box;
        if (!named) unnamed << box->objectName();
    }
    EXPECT_TRUE(unnamed.isEmpty());
    EXPECT_FALSE(view.workerBox->isEnabled());

    view.productBox->setCurrentIndex(view.productBox->findData(kUpright));
    emit view.productBox->activated(view.productBox->currentIndex());
    view.lineBox->setCurrentIndex(view.lineBox->findData(line.toLongLong()));
    emit view.lineBox->activated(view.lineBox->currentIndex());
    EXPECT_TRUE(view.workerBox->isEnabled());
    EXPECT_EQ(view.quantityBox->text(), QStringLiteral("10"));
    EXPECT_EQ(view.operationBox->text(), QStringLiteral("Зачистка"));

    // Saving without a worker: the message, then the focus on the worker's button.
    ui.expectError(kAllFieldsRequired);
    view.saveButton->click();
    EXPECT_TRUE(view.chooseWorker->hasFocus());

    clearSent();
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(sent(), QStringList{QStringLiteral("delete from accounts_dep.person_temp where id_smena = 0")});
    EXPECT_FALSE(view.isVisible());
}

}  // namespace
