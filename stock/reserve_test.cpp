#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "requests/current_production.h"
#include "shopfloor/work_record.h"
#include "stock/issue.h"
#include "stock/reserve.h"
#include "stock/stock_checks.h"
#include "test_db.h"

namespace {

// Demo plant. Made from blank 12 (store 7, 90 free): the rack upright 16 (painted) and the
// galvanised upright 19 (not painted). The shelf 15 is made from blank 11, of which nothing is
// free. The bracket blank 13 is made from sheet 2 (raw material, store 6). Paints 7 and 9 lie in
// store 6 (66 and 30 free).
constexpr int kUpright = 16, kGalvanised = 19, kShelf = 15, kBracketBlank = 13;
constexpr int kBlank = 12, kShelfBlank = 11, kSheet = 2, kGrey = 7, kRed = 9;
constexpr int kBlankStore = 7, kRawStore = 6;

class Reserve : public DbTest {
protected:
    TForm48& window = forms.get<TForm48>();
    TForm72& issue = forms.get<TForm72>();

    // A new request line in state 0 (production on 10.03.2031, delivery on 20.03.2031).
    QString newLine(int product, int paint, const QString& qty) {
        const QString doc = scalar(QStringLiteral("insert into mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out) "
                                                  "values (2, 24, '2031-03-10', '2031-03-20') returning id"));
        return scalar(QStringLiteral("insert into mnf_app.app_spec(id_app_doc, id_ii, cnt, id_ral, id_gds, price, cost_price) "
                                     "select %1, %2, %3, %4, pt.id_gds, 300, 200 from mnf_proc_tech.proc_tech pt where "
                                     "pt.id_inventory_items=%2 returning id")
                          .arg(doc).arg(product).arg(qty).arg(paint));
    }
    // The shared lines of a product in a state, as current production's double click opens them,
    // on `line`.
    void openOn(int product, const QString& line, int state = 0) {
        DataSet& ds = dm.app_spec;
        ds.close();
        ds.setParam(QStringLiteral("ii_id1"), qint64(product));
        ds.setParam(QStringLiteral("ii_id2"), qint64(product));
        ds.setFilter(QStringLiteral("cnt_done>0 and state=") + QString::number(state));
        ds.setFiltered(true);
        ds.open();
        ASSERT_TRUE(ds.locate(QStringLiteral("id"), line)) << line.toStdString();
    }
    int runReserve() {
        int result = -1;
        EXPECT_TRUE(run([&] { result = window.reserve(false); }));
        return result;
    }
    // What the user does in the issue window: quantity, stores, "Записать".
    void release(const QString& qty, int store, int paintStore = 0) {
        ui.onShow<TForm72>([=](TForm72& w) {
            if (!qty.isEmpty()) w.quantity = qty;
            w.stockChoice = store;
            if (paintStore) w.paintChoice = paintStore;
            ASSERT_TRUE(w.forms.run([&] { w.onSave(); }));
        });
    }
    QString line(const QString& id) {
        return scalar(QStringLiteral("select cnt || '/' || state || '/' || accept::text from mnf_app.app_spec where id=") + id);
    }
    QString reserveOf(int store, int item) {
        return scalar(QStringLiteral("select reserve::numeric(12,4) from stk_stocks.stock where id_stock=%1 and id_ii=%2")
                          .arg(store).arg(item));
    }
    QString issueLines(const QString& id) {
        return scalar(QStringLiteral("select string_agg(id_gds || ':' || cnt_gds || ':' || id_stock || ':' || accept::text, ',' "
                                     "order by id) from stk_stocks.spec_out where id_app_spec=") + id);
    }
};

// The worked example: of an open 10, 4 are released of a product taking 2.5 kg of blank and 0.1 kg
// of paint. The line is split; 10 of the blank and 0.4 of paint are reserved for the new line.
TEST_F(Reserve, WorkedExampleSplitsTheLine) {
    exec(QStringLiteral("update cmn_inventory_items.inventory_items set massa=2.5, ral_cons=0.1 where id=16"));
    const QString L = newLine(kUpright, kGrey, QStringLiteral("10"));
    openOn(kUpright, L);
    const QString doc = dm.app_spec.text(QStringLiteral("id_app_doc"));
    QString N;
    ui.onShow<TForm72>([&](TForm72& w) {
        EXPECT_EQ(w.Tag, 0);
        EXPECT_EQ(w.quantity, QStringLiteral("10"));
        EXPECT_EQ(w.needLabel, QStringLiteral("25"));
        EXPECT_TRUE(w.paintEnabled);
        EXPECT_EQ(w.groupCaption, QStringLiteral("Заявка в производство №") + doc);
        ASSERT_TRUE(w.Stock.locate(QStringLiteral("id"), QString::number(kBlankStore)));
        w.quantity = QStringLiteral("4");
        EXPECT_TRUE(run([&] { w.onQuantityLeft(); }));
        EXPECT_EQ(w.needLabel, QStringLiteral("10"));
        w.stockChoice = kBlankStore;
        w.paintChoice = kRawStore;
        clearSent();
        ASSERT_TRUE(w.forms.run([&] { w.onSave(); }));
        EXPECT_TRUE(w.takeCloseRequest());
        N = scalar(QStringLiteral("select max(id) from mnf_app.app_spec"));
        EXPECT_EQ(statements(sent()), statements(QStringList{
                              QStringLiteral("select as1.cnt-as1.done as cnt_done, as1.accept from mnf_app.app_spec as1 "
                                             "where as1.id=%1 for update").arg(L),
                              QStringLiteral("select s.id from stk_stocks.stock s where s.id_ii in (select pt.id_gds from "
                                             "mnf_proc_tech.proc_tech pt where pt.id_inventory_items=16) or s.id_ii=7 order "
                                             "by s.id for update"),
                              QStringLiteral("select (select COALESCE(sum(distinct s.count-s.reserve),0) from "
                                             "stk_stocks.stock s, mnf_proc_tech.proc_tech pt where s.id_ii = pt.id_gds and "
                                             "pt.id_inventory_items = 16) as stk_gds, (select "
                                             "coalesce(sum(distinct s.count-s.reserve),0) from stk_stocks.stock s where "
                                             "s.id_ii = 7) as stk_ral"),
                              QStringLiteral("select mnf_app.ins_app_spec(16,4,%1, 7,12, 300.0000, 200.0000)").arg(doc),
                              QStringLiteral("UPDATE mnf_app.app_spec SET cnt=cnt-4 WHERE id=%1").arg(L),
                              QStringLiteral("INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, "
                                             "d_datetime, accept, id_app_doc, id_app_spec,id_stock) VALUES(12, 0, 10, "
                                             "208.5, now()::t_datetime, false, %1, %2, 7)").arg(doc, N),
                              QStringLiteral("UPDATE mnf_app.app_spec SET accept=true, state=1 WHERE id=%1").arg(N),
                              QStringLiteral("UPDATE stk_stocks.stock SET reserve=reserve+10 WHERE id_ii=12 AND id_stock=7"),
                              QStringLiteral("INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, "
                                             "d_datetime, accept, id_app_doc, id_app_spec,id_stock) VALUES(7, 0, 0.4, "
                                             "540, now()::t_datetime, false, %1, %2, 6)").arg(doc, N),
                              QStringLiteral("UPDATE stk_stocks.stock SET reserve=reserve+0.4 WHERE id_ii=7 AND id_stock=6"),
                          }));
    });
    const QString before12 = reserveOf(kBlankStore, kBlank), before7 = reserveOf(kRawStore, kGrey);
    EXPECT_EQ(runReserve(), 1);
    EXPECT_EQ(line(L), QStringLiteral("6/0/false"));
    EXPECT_EQ(line(N), QStringLiteral("4/1/true"));
    EXPECT_EQ(issueLines(N), QStringLiteral("12:10:7:false,7:0.4:6:false"));
    EXPECT_EQ(reserveOf(kBlankStore, kBlank).toDouble() - before12.toDouble(), 10);
    EXPECT_NEAR(reserveOf(kRawStore, kGrey).toDouble() - before7.toDouble(), 0.4, 1e-9);
    EXPECT_EQ(scalar(kBooksDisagree), QString());
}

// Releasing the whole open quantity reserves for the line itself; an unpainted product needs no
// paint store and gets one issue line.
TEST_F(Reserve, WholeUnpaintedLine) {
    const QString L = newLine(kGalvanised, 0, QStringLiteral("50"));
    openOn(kGalvanised, L);
    ui.onShow<TForm72>([&](TForm72& w) {
        EXPECT_FALSE(w.paintEnabled);
        EXPECT_FALSE(w.ral_stock.active());
        w.stockChoice = kBlankStore;
        clearSent();
        ASSERT_TRUE(w.forms.run([&] { w.onSave(); }));
        for (const QString& s : sent()) EXPECT_FALSE(s.contains(QLatin1String("ins_app_spec"))) << s.toStdString();
    });
    EXPECT_EQ(runReserve(), 1);
    EXPECT_EQ(line(L), QStringLiteral("50/1/true"));
    EXPECT_EQ(issueLines(L), QStringLiteral("12:50:7:false"));
    // Taken into work: the reserve refuses it now.
    openOn(kGalvanised, L, 1);
    ui.expectError(kAlreadyInWork);
    EXPECT_EQ(runReserve(), 1);
}

// The issue window's checks in their order; each refusal sends nothing and reports failure.
TEST_F(Reserve, IssueChecksInOrder) {
    const QString L = newLine(kUpright, kRed, QStringLiteral("40"));  // 40 x 0.09 = 3.6 of 30 free paint
    openOn(kUpright, L);
    issue.prepare({.mode = 0, .lines = &dm.app_spec, .material = kBlank, .quantity = QString()});
    struct Case {
        const char* quantity;
        int store, paintStore;
        const char* error;
        TForm72::Box focus;
    };
    const Case cases[] = {
        {"", kBlankStore, kRawStore, "Все поля должны быть заполнены!", TForm72::Box::Quantity},
        {"4", 0, kRawStore, "Все поля должны быть заполнены!", TForm72::Box::Store},
        {",", kBlankStore, kRawStore, "В поле \"Количество:\" должно быть число, а введено \",\".", TForm72::Box::Quantity},
        {"0", kBlankStore, kRawStore, "В поле \"Количество:\" должно быть число больше 0, а введено \"0\".",
         TForm72::Box::Quantity},
        {"4", kBlankStore, 0, "Все поля должны быть заполнены!", TForm72::Box::PaintStore},
        {"41", kBlankStore, kRawStore, "Указано избыточное кол-во изделий!", TForm72::Box::Quantity},
        {"40", kBlankStore, kRawStore, "Недостаточно ТМЦ!", TForm72::Box::Quantity},
    };
    // 40 pieces take 40 blanks and 3.6 paint (30 free); 39.99994 blanks free is 0.00006 short,
    // which rounds to 0.0001: short.
    exec(QStringLiteral("update stk_stocks.stock set reserve=count-39.99994 where id_ii=12 and id_stock=7"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        issue.quantity = QString::fromUtf8(c.quantity);
        issue.stockChoice = c.store ? std::optional<qint64>(c.store) : std::nullopt;
        issue.paintChoice = c.paintStore ? std::optional<qint64>(c.paintStore) : std::nullopt;
        issue.result.done = true;
        ui.expectError(QString::fromUtf8(c.error));
        clearSent();
        ASSERT_TRUE(run([&] { issue.onSave(); }));
        for (const QString& s : sent()) EXPECT_TRUE(s.startsWith(QLatin1String("select"))) << s.toStdString();
        EXPECT_FALSE(issue.result.done);
        EXPECT_EQ(issue.focus, c.focus);
        EXPECT_FALSE(issue.takeCloseRequest());
    }
    // Less than 0.00005 short is none; then the paint.
    exec(QStringLiteral("update stk_stocks.stock set reserve=count-39.99996 where id_ii=12 and id_stock=7"));
    exec(QStringLiteral("update stk_stocks.stock set count=3.5 where id_ii=9"));
    issue.quantity = QStringLiteral("40");
    ui.expectError(kNotEnoughPaint);
    ASSERT_TRUE(run([&] { issue.onSave(); }));
    // A product without a routing (and so without material to take), once the paint is enough.
    exec(QStringLiteral("update stk_stocks.stock set count=30 where id_ii=9"));
    exec(QStringLiteral("update cmn_inventory_items.inventory_items set massa=0 where id=16"));
    openOn(kUpright, L);
    exec(QStringLiteral("update mnf_proc_tech.proc_tech set id_inventory_items=18 where id_inventory_items=16"));
    ui.expectError(kNoRouting);
    ASSERT_TRUE(run([&] { issue.onSave(); }));
    EXPECT_EQ(line(L), QStringLiteral("40/0/false"));
    EXPECT_EQ(issueLines(L), QString());
}

// The routine's branches on the demo's new request.
TEST_F(Reserve, NothingFreeMakesASubRequestOrAPurchaseLineWithoutAsking) {
    // Shelves: no blank 11 is free. A sub-request for 25 blanks, the line in "Склад", then the
    // paint (45 of RAL 5005 free for 3 needed) passes.
    openOn(kShelf, QStringLiteral("7"));
    ui.expectMessage(QStringLiteral("Создана заявка на производство заготовок"), QStringLiteral("Сообщение"),
                     Icon::Information);
    clearSent();
    EXPECT_EQ(runReserve(), 1);
    const QString sub = scalar(QStringLiteral("select id from mnf_app.app_doc where id_app_spec=7"));
    ASSERT_FALSE(sub.isEmpty());
    const QString mnf = scalar(QStringLiteral("select to_char(d_mnf, 'DD.MM.YYYY') from mnf_app.app_doc where id=4"));
    const QString out = scalar(QStringLiteral("select to_char(d_out, 'DD.MM.YYYY') from mnf_app.app_doc where id=4"));
    EXPECT_EQ(statements(sent()), statements(QStringList{
                          QStringLiteral("select as1.id from mnf_app.app_spec as1 where as1.id=7 for update"),
                          QStringLiteral("INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out, id_app_doc, "
                                         "id_app_spec)VALUES(3, 23, '%1', '%2',4,7)").arg(mnf, out),
                          QStringLiteral("INSERT INTO mnf_app.app_spec(id_ii, cnt, id_app_doc, id_ral, id_gds, price, "
                                         "cost_price, master_id)VALUES(11, 25, %1, 0,1, 610.0000, 323.6,-1)").arg(sub),
                          QStringLiteral("UPDATE mnf_app.app_spec SET state=1 WHERE id=7"),
                      }));
    EXPECT_EQ(line(QStringLiteral("7")), QStringLiteral("25/1/false"));
    EXPECT_EQ(scalar(QStringLiteral("select id_app_doc || '/' || id_jur_person from mnf_app.app_doc where id=") + sub),
              QStringLiteral("4/3"));
    // A second run finds the sub-request.
    openOn(kShelf, QStringLiteral("7"), 1);
    ui.expectError(QStringLiteral("Заявка на производство заготовок уже создана"));
    EXPECT_EQ(runReserve(), 1);
    EXPECT_EQ(count(QStringLiteral("mnf_app.app_doc where id_app_spec=7")), 1);

    // Bracket blanks: no sheet is free. A purchase line for the 90 kg on a new purchase request.
    exec(QStringLiteral("update stk_stocks.stock set reserve=count where id_ii=2"));
    openOn(kBracketBlank, QStringLiteral("9"));
    ui.expectMessage(QStringLiteral("Создана заявка на закупку МТР"), QStringLiteral("Сообщение"), Icon::Information);
    clearSent();
    EXPECT_EQ(runReserve(), 1);
    const QString purchase = scalar(QStringLiteral("select id_purchase_doc from stk_purchase.purchase_spec where id_app_spec=9"));
    EXPECT_TRUE(sent().contains(QStringLiteral("select stk_purchase.ins_purch_doc(23, '%1')").arg(mnf)));
    EXPECT_TRUE(sent().contains(QStringLiteral("INSERT INTO stk_purchase.purchase_spec(id_gds, cnt, id_purchase_doc, cnt_need, "
                                               "id_app_spec)VALUES(2, 90, %1, 90,9)").arg(purchase)));
    EXPECT_EQ(line(QStringLiteral("9")), QStringLiteral("200/1/false"));
    EXPECT_EQ(scalar(QStringLiteral("select is_ai || '/' || state from stk_purchase.purchase_doc where id=") + purchase),
              QStringLiteral("1/0"));
    openOn(kBracketBlank, QStringLiteral("9"), 1);
    ui.expectError(QStringLiteral("Заявка на закупку МТР уже создана"));
    EXPECT_EQ(runReserve(), 1);
    // Another line of the same sheet joins the open purchase request made by the system.
    const QString other = newLine(kBracketBlank, 0, QStringLiteral("100"));
    openOn(kBracketBlank, other);
    ui.expectMessage(QStringLiteral("Создана заявка на закупку МТР"), QStringLiteral("Сообщение"), Icon::Information);
    EXPECT_EQ(runReserve(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select id_purchase_doc || '/' || cnt from stk_purchase.purchase_spec where id_app_spec=") +
                     other),
              purchase + QStringLiteral("/45"));
}

// Free material but short: the questions; a paint purchase line ends the routine with 0 and opens
// no issue window.
TEST_F(Reserve, ShortButNotEmptyAsks) {
    const QString L = newLine(kUpright, kRed, QStringLiteral("400"));  // 400 blanks (90 free), 36 paint (30 free)
    openOn(kUpright, L);
    ui.expectQuestion(QStringLiteral("Заготовок на складе недостаточно. Создать заявку?"), QStringLiteral("Запрос"),
                      Icon::Question, false);
    ui.expectQuestion(QStringLiteral("Краски на складе недостаточно. Создать заявку?"), QStringLiteral("Запрос"),
                      Icon::Question, true);
    ui.expectMessage(QStringLiteral("Создана заявка на закупку краски"), QStringLiteral("Сообщение"), Icon::Information);
    EXPECT_EQ(runReserve(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select id_gds || '/' || cnt || '/' || cnt_need from stk_purchase.purchase_spec where "
                                    "id_app_spec=") + L),
              QStringLiteral("9/6/6.0000"));
    EXPECT_EQ(line(L), QStringLiteral("400/0/false"));  // a paint purchase leaves the state
    // Again: the purchase line is there; answering No to both opens the issue window, and a window
    // closed with "Отмена" counts as not released even after an earlier release.
    issue.result.done = true;
    ui.expectQuestion(QStringLiteral("Заготовок на складе недостаточно. Создать заявку?"), QStringLiteral("Запрос"),
                      Icon::Question, false);
    ui.expectQuestion(QStringLiteral("Краски на складе недостаточно. Создать заявку?"), QStringLiteral("Запрос"),
                      Icon::Question, false);
    ui.onShow<TForm72>();
    EXPECT_EQ(runReserve(), 0);
    EXPECT_TRUE(issue.quantityEnabled);
}

// The rounding edge of the shortage test, and the need checks.
TEST_F(Reserve, ShortfallRounding) {
    const std::pair<double, bool> cases[] = {{10.00004, false}, {10.00006, true},
                                             {10.0001, true},   {10, false},       {9.5, false}};
    for (const auto& [need, isShort] : cases) EXPECT_EQ(TForm48::shortfall(need, 10) > 0, isShort) << need;
    // A line of 50 galvanised uprights with 49.99996 free blanks goes straight to the issue window.
    exec(QStringLiteral("update stk_stocks.stock set reserve=count-49.99996 where id_ii=12 and id_stock=7"));
    const QString L = newLine(kGalvanised, 0, QStringLiteral("50"));
    openOn(kGalvanised, L);
    ui.onShow<TForm72>();
    EXPECT_EQ(runReserve(), 0);
    // A product without material per piece cannot be reserved.
    exec(QStringLiteral("update cmn_inventory_items.inventory_items set massa=0 where id=19"));
    openOn(kGalvanised, L);
    ui.expectError(QStringLiteral("Потребность ТМЦ не может быть 0"));
    EXPECT_EQ(runReserve(), 0);
}

// The excess of a work record: any shortage refuses and nothing is written; with enough stock the
// issue window makes a new line in production, issued at once, whose material cost is that of its
// two issue lines, and hands it and the quantity back to the work-record window.
TEST_F(Reserve, ExcessMode) {
    const QString L = newLine(kUpright, kGrey, QStringLiteral("10"));
    exec(QStringLiteral("update mnf_app.app_spec set state=2, accept=true where id=") + L);
    TForm11& record = forms.get<TForm11>();
    struct Refusal {
        const char* name;
        const char* setup;
        double excess;
        const char* error;
    };
    const Refusal refusals[] = {
        {"blanks short", "", 100, "Заготовок на складе недостаточно!"},
        {"paint short", "update stk_stocks.stock set count=reserve+1 where id_ii=7", 20, "Краски на складе недостаточно!"},
        {"no blanks free", "update stk_stocks.stock set reserve=count where id_ii=12", 1, "Заготовок на складе недостаточно!"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        if (*r.setup) exec(QString::fromUtf8(r.setup));
        ui.expectError(QString::fromUtf8(r.error));
        clearSent();
        int result = -1;
        ASSERT_TRUE(run([&] { result = window.reserveExcess(L.toLongLong(), kUpright, r.excess, record); }));
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(sent().isEmpty());
    }
    exec(QStringLiteral("update stk_stocks.stock set reserve=0 where id_ii in (7, 12)"));
    exec(QStringLiteral("update stk_stocks.stock set count=66 where id_ii=7"));
    ui.onShow<TForm72>([&](TForm72& w) {
        EXPECT_EQ(w.Tag, 48);
        EXPECT_FALSE(w.quantityEnabled);
        EXPECT_EQ(w.quantity, QStringLiteral("2,5"));
        w.stockChoice = kBlankStore;
        w.paintChoice = kRawStore;
        ASSERT_TRUE(w.forms.run([&] { w.onSave(); }));
    });
    int result = -1;
    ASSERT_TRUE(run([&] { result = window.reserveExcess(L.toLongLong(), kUpright, 2.5, record); }));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(record.excessQuantity, 2.5);
    const QString E = QString::number(record.extraLineId);
    ASSERT_NE(record.extraLineId, 0);
    EXPECT_EQ(line(E), QStringLiteral("2.5/2/true"));
    EXPECT_EQ(issueLines(E), QStringLiteral("12:2.5:7:true,7:0.225:6:true"));
    // 2.5 x 208.5 + 0.225 x 540
    EXPECT_EQ(scalar(QStringLiteral("select gds_price from mnf_app.app_spec where id=") + E), QStringLiteral("642.7500"));
    EXPECT_EQ(line(L), QStringLiteral("10/2/true"));
    EXPECT_EQ(count(QStringLiteral("mnf_proc_tech.tp_operation where app_spec_id=") + E), 3);
    EXPECT_EQ(reserveOf(kBlankStore, kBlank), QStringLiteral("2.5000"));
    EXPECT_EQ(scalar(kBooksDisagree), QString());
}

// Two planners release the same free blanks at once: the second finds them reserved.
TEST_F(Reserve, TwoWorkstationsCannotReserveTheSameStock) {
    exec(QStringLiteral("update stk_stocks.stock set reserve=count-60 where id_ii=12 and id_stock=7"));
    const QString first = newLine(kGalvanised, 0, QStringLiteral("40"));
    const QString second = newLine(kGalvanised, 0, QStringLiteral("40"));
    openOn(kGalvanised, first);
    issue.prepare({.mode = 0, .lines = &dm.app_spec, .material = kBlank, .quantity = QStringLiteral("40")});
    issue.stockChoice = kBlankStore;

    Workstation ws2(db);
    DataSet& lines2 = ws2.dm.app_spec;
    lines2.setParam(QStringLiteral("ii_id1"), qint64(kGalvanised));
    lines2.setParam(QStringLiteral("ii_id2"), qint64(kGalvanised));
    lines2.open();
    ASSERT_TRUE(lines2.locate(QStringLiteral("id"), second));
    TForm72& issue2 = ws2.forms.get<TForm72>();
    issue2.Tag = 0;
    issue2.quantity = QStringLiteral("40");
    issue2.stockChoice = kBlankStore;
    ws2.ui.expectError(kNotEnoughMaterial);

    EXPECT_TRUE(interleave([&] { issue.onSave(); }, [&] { ws2.forms.run([&] { issue2.onSave(); }); }))
        << "the second release did not wait for the first";
    EXPECT_EQ(line(first), QStringLiteral("40/1/true"));
    EXPECT_EQ(line(second), QStringLiteral("40/0/false"));
    EXPECT_EQ(scalar(QStringLiteral("select count-reserve from stk_stocks.stock where id_ii=12 and id_stock=7")).toDouble(),
              20);
}

// The window's own one-line query is current production's without the state and for one line.
TEST_F(Reserve, OneLineQuery) {
    EXPECT_FALSE(window.app_spec.sql().contains(QLatin1String("s_state")));
    EXPECT_TRUE(window.app_spec.sql().contains(QLatin1String("and as1.id=:id_app_spec order by as1.accept")));
    window.app_spec.setParam(QStringLiteral("id_app_spec"), qint64(8));
    window.app_spec.setParam(QStringLiteral("ii_id1"), qint64(kGalvanised));
    window.app_spec.setParam(QStringLiteral("ii_id2"), qint64(kGalvanised));
    window.app_spec.open();
    EXPECT_EQ(window.app_spec.recordCount(), 1);
    EXPECT_EQ(window.app_spec.text(QStringLiteral("id")), QStringLiteral("8"));
}

// From current production: the reserve works on the row's product and state, and current
// production is read again when a line moves on (the shelves leave "Оформление" for "Склад").
TEST_F(Reserve, CurrentProductionFollowsTheReserve) {
    TForm46& production = forms.get<TForm46>();
    auto hasRow = [&](int product, int state) {
        DataSet& ds = production.app_spec;
        for (int r = 0; r < ds.recordCount(); ++r)
            if (ds.cell(r, ds.columnIndex(QStringLiteral("id_ii"))).toInt() == product &&
                ds.cell(r, ds.columnIndex(QStringLiteral("state"))).toInt() == state)
                return true;
        return false;
    };
    ui.onShow<TForm46>([&](TForm46& w) {
        ASSERT_TRUE(hasRow(kShelf, 0));
        for (w.app_spec.first(); !w.app_spec.eof(); w.app_spec.next())
            if (w.app_spec.asInt(QStringLiteral("id_ii")) == kShelf) break;
        ASSERT_TRUE(w.forms.run([&] { w.onRowActivated(); }));
    });
    ui.onShow<TForm48>([&](TForm48& r) {
        EXPECT_EQ(r.Tag, 46);
        EXPECT_EQ(r.product(), QStringLiteral("Полка стеллажная ПС-800"));
        EXPECT_EQ(r.lines().recordCount(), 1);
        ASSERT_TRUE(r.forms.run([&] { r.onReserve(); }));
        EXPECT_FALSE(hasRow(kShelf, 0));
        EXPECT_TRUE(hasRow(kShelf, 1));
    });
    ui.expectMessage(QStringLiteral("Создана заявка на производство заготовок"), QStringLiteral("Сообщение"),
                     Icon::Information);
    production.showFromMenu();
    EXPECT_FALSE(dm.app_spec.active());
    EXPECT_FALSE(dm.app_spec.filtered());
}

}  // namespace
