#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "shipping/finished_receipt.h"
#include "shipping/finished_receipt_card.h"
#include "shipping/finished_receipts.h"
#include "shipping/finished_store.h"
#include "shipping/test_support.h"
#include "test_db.h"

namespace {

// Demo plant: the finished-goods store 8, the blanks store 7, the assembly department 5; products
// 15 (shelf), 16 (upright), 18 (panel, demo line 5 is 40 of them in RAL 9016 ready to receive);
// paints 6 (RAL 9016), 7 (RAL 7035), 8 (RAL 5005).
constexpr int kStore = 8, kBlanks = 7, kAssembly = 5;
constexpr int kShelf = 15, kUpright = 16, kPanel = 18;
constexpr int kWhite = 6, kGrey = 7, kBlue = 8;

class ReceiptFixture {
public:
    explicit ReceiptFixture(ShippingDb& t, Forms& forms) : t_(t), forms_(forms) {}

    // A request line of `product` in `colour` with `done` made, its work and material cost, and the
    // receipt mark (1 marked, 0 not).
    QString readyLine(int product, int colour, const QString& done, const QString& work, const QString& material,
                      int mark = 1) {
        const QString doc = t_.scalar(QStringLiteral("insert into mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out) "
                                                     "values (2, 24, current_date, current_date) returning id"));
        const QString line = t_.scalar(
            QStringLiteral("insert into mnf_app.app_spec(id_app_doc, id_ii, cnt, done, id_ral, id_gds, price, cost_price, "
                           "state, accept, accept_stock, job_price, gds_price) select %1, %2, %3, %3, %4, pt.id_gds, 500, "
                           "300, 3, true, %5, %6, %7 from mnf_proc_tech.proc_tech pt where pt.id_inventory_items=%2 "
                           "returning id")
                .arg(doc).arg(product).arg(done).arg(colour).arg(mark).arg(work, material));
        t_.exec(QStringLiteral("insert into mnf_app.app_spec_ship(id_app_doc, id_ii, id_ral, cnt) values (%1, %2, %3, %4)")
                    .arg(doc).arg(product).arg(colour).arg(done));
        return line;
    }
    QString newOrder(int store = kStore) {
        return t_.scalar(QStringLiteral("insert into stk_stocks.stock_in(date_in, id_accomp_doc, id_jur_pers, id_department) "
                                        "values (current_date, '0', %1, %2) returning id")
                             .arg(kAssembly).arg(store));
    }
    // The receipt window on an order, as the order list's double click opens it.
    TForm53& open(const QString& order) {
        TForm51& list = forms_.get<TForm51>();
        list.stock_in.close();
        list.stock_in.open();
        EXPECT_TRUE(list.stock_in.locate(QStringLiteral("id"), order));
        TForm53& w = forms_.get<TForm53>();
        w.prepare(list.stock_in);
        w.onShow();
        return w;
    }
    // count/price/job/material of a stock row, "-" when there is none.
    QString row(int store, int product, int colour) {
        return t_.stockRow(QStringLiteral("count::numeric(12,4) || '/' || price::numeric(12,4) || '/' || job_price || '/' || "
                                          "gds_price"),
                           store, product, colour);
    }
    void setRow(int store, int product, int colour, const QString& count, const QString& price, const QString& job,
                const QString& material) {
        t_.exec(QStringLiteral("insert into stk_stocks.stock(id_stock, id_ii, id_ral, count, price, job_price, gds_price) "
                               "values (%1, %2, %3, %4, %5, %6, %7)")
                    .arg(store).arg(product).arg(colour).arg(count, price, job, material));
    }

private:
    ShippingDb& t_;
    Forms& forms_;
};

class FinishedStore : public ShippingDb {
protected:
    ReceiptFixture fx{*this, forms};
    TForm51& orders = forms.get<TForm51>();
    TForm53& receipt = forms.get<TForm53>();

    bool save(TForm53& w) { return w.forms.run([&] { w.onSave(); }); }
    bool toggle(TForm53& w) { return w.forms.run([&] { w.onToggle(); }); }
    bool locate(TForm53& w, const QString& line) { return w.app_spec_in.locate(QStringLiteral("id"), line); }
};

// A product in a colour with 10 at 100 (work 40, material 60); 5 made at work 250 and material 300
// (550 in all) come into the same warehouse: 15 at 103.3333 (43.3333, 60), and the catalogue's
// cost price follows. Statement by statement, with the line and the product locked first.
TEST_F(FinishedStore, WorkedExample) {
    exec(QStringLiteral("delete from stk_stocks.stock where id_ii=%1").arg(kShelf));
    fx.setRow(kStore, kShelf, kBlue, QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("40"), QStringLiteral("60"));
    const QString line = fx.readyLine(kShelf, kBlue, QStringLiteral("5"), QStringLiteral("250"), QStringLiteral("300"));
    const QString order = fx.newOrder();
    TForm53& w = fx.open(order);
    ASSERT_FALSE(w.showsLines);
    ASSERT_TRUE(locate(w, line));
    clearSent();
    ASSERT_TRUE(save(w));
    EXPECT_EQ(sent(),
              (QStringList{
                  QStringLiteral("select as2.accept_stock, as2.done, as2.job_price, as2.gds_price, (as2.job_price + "
                                 "as2.gds_price)::t_money as one_price from mnf_app.app_spec as2 where as2.id=%1 for update")
                      .arg(line),
                  QStringLiteral("select id from cmn_inventory_items.inventory_items where id=15 for no key update"),
                  QStringLiteral("select s.id from stk_stocks.stock s where s.id_ii=15 and s.id_ral=8 order by s.id for update"),
                  QStringLiteral("INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price, id_app_spec, "
                                 "accept) VALUES(15, %1, 4, 5.0000, 550.0000, %2, true)")
                      .arg(order, line),
                  QStringLiteral("UPDATE stk_stocks.stock SET count=count+5, price=103.3333, job_price=43.3333, "
                                 "gds_price=60 WHERE id_stock=8 AND id_ii=15 AND id_ral=8"),
                  QStringLiteral("UPDATE stk_stocks.stock SET price=103.3333, job_price=43.3333, gds_price=60 WHERE "
                                 "id_ii=15 AND id_ral=8"),
                  QStringLiteral("UPDATE cmn_inventory_items.inventory_items set cost_price = 103.3333 WHERE id=15"),
                  QStringLiteral("UPDATE mnf_app.app_spec SET accept_stock=2, id_stock_in=%1 where id=%2").arg(order, line),
                  QStringLiteral("UPDATE accounts_dep.smena SET ok='ok' where id_doc_item=%1").arg(line),
              }));
    EXPECT_EQ(fx.row(kStore, kShelf, kBlue), QStringLiteral("15.0000/103.3333/43.3333/60.0000"));
    EXPECT_EQ(scalar(QStringLiteral("select cost_price from cmn_inventory_items.inventory_items where id=15")).toDouble(),
              103.3333);
    EXPECT_EQ(scalar(QStringLiteral("select accept_stock || '/' || id_stock_in from mnf_app.app_spec where id=") + line),
              QStringLiteral("2/") + order);
    // The receipt line: unit 4 whatever the product's own unit, the line's total cost, accepted.
    EXPECT_EQ(scalar(QStringLiteral("select id_msm || '/' || cnt_gds::numeric(8,2) || '/' || price || '/' || accept from "
                                    "stk_stocks.spec_in where id_stock_in=") + order),
              QStringLiteral("4/5.00/550.0000/true"));
}

// The demo's 40 panels: their work records are closed, the movement log has the receipt, the
// order can no longer be deleted, and it now shows only its line.
TEST_F(FinishedStore, DemoPanelsAreReceivedAndTheOrderIsClosed) {
    const QString order = fx.newOrder();
    TForm53& w = fx.open(order);
    ASSERT_TRUE(locate(w, QStringLiteral("5")));
    ASSERT_TRUE(toggle(w));
    EXPECT_EQ(w.app_spec_in.text(QStringLiteral("plus")), QStringLiteral("+"));
    ASSERT_GT(count(QStringLiteral("accounts_dep.smena where id_doc_item=5 and ok='no'")), 0);
    ASSERT_TRUE(save(w));
    EXPECT_EQ(count(QStringLiteral("accounts_dep.smena where id_doc_item=5 and ok<>'ok'")), 0);
    EXPECT_EQ(fx.row(kStore, kPanel, kWhite).section(QLatin1Char('/'), 0, 0), QStringLiteral("40.0000"));
    EXPECT_EQ(count(QStringLiteral("stk_stocks.stk_move where id_stock=8 and id_ii=18 and cnt=40 and all_cnt=40")), 1);

    TForm53& again = fx.open(order);
    EXPECT_TRUE(again.showsLines);
    EXPECT_EQ(again.spec_in.recordCount(), 1);
    EXPECT_EQ(again.spec_in.text(QStringLiteral("plus")), QStringLiteral("ok"));
    // 40 panels at work 320 and material 10346: 266.65 a piece.
    EXPECT_EQ(again.spec_in.text(QStringLiteral("one_price")), QStringLiteral("266.6500"));
    clearSent();
    EXPECT_TRUE(run([&] { again.onToggle(); }));
    EXPECT_TRUE(run([&] { again.onSave(); }));
    EXPECT_TRUE(sent().isEmpty());

    orders.stock_in.open();
    ASSERT_TRUE(orders.stock_in.locate(QStringLiteral("id"), order));
    ui.expectError(kOrderHasAcceptedLines);
    EXPECT_TRUE(run([&] { orders.onDelete(); }));
    EXPECT_EQ(count(QStringLiteral("stk_stocks.stock_in where id=") + order), 1);
}

// The work cost of a mark: the highest recorded rate of the product in the request times the
// ordered quantity; without it, the ordered quantity times the sum of the rates (0 without any
// record). Unmarking clears it.
TEST_F(FinishedStore, MarkingWritesTheWorkCost) {
    const QString unrecorded = fx.readyLine(kUpright, kGrey, QStringLiteral("12"), QStringLiteral("0"),
                                            QStringLiteral("2000"), 0);
    struct Case {
        QString line, statement;
    };
    const Case cases[] = {
        {QStringLiteral("5"), QStringLiteral("UPDATE mnf_app.app_spec SET accept_stock=1, job_price=320 where id=5")},
        {unrecorded, QStringLiteral("UPDATE mnf_app.app_spec SET accept_stock=1, job_price=0 where id=") + unrecorded},
    };
    TForm53& w = fx.open(fx.newOrder());
    for (const Case& c : cases) {
        ASSERT_TRUE(locate(w, c.line));
        clearSent();
        ASSERT_TRUE(toggle(w));
        EXPECT_EQ(sent().value(1), c.statement);
        EXPECT_EQ(w.app_spec_in.text(QStringLiteral("id")), c.line) << "the position is kept";
        EXPECT_EQ(w.app_spec_in.text(QStringLiteral("plus")), QStringLiteral("+"));
    }
    EXPECT_TRUE(observer.queries().join(QLatin1Char('\n')).contains(
        QStringLiteral("select sum(s.cena)::t_money as job_price from accounts_dep.smena s where s.i_id=16 and s.id_doc=")));
    ASSERT_TRUE(locate(w, QStringLiteral("5")));
    clearSent();
    ASSERT_TRUE(toggle(w));
    EXPECT_EQ(sent().value(1), QStringLiteral("UPDATE mnf_app.app_spec SET accept_stock=0, job_price=0 where id=5"));
    EXPECT_EQ(scalar(QStringLiteral("select accept_stock || '/' || job_price from mnf_app.app_spec where id=5")),
              QStringLiteral("0/0.0000"));
}

// One save: a new colour of a product gets a row of its own, a colour it has is added to, two
// products each get their own averages, and a line not marked stays as it was.
TEST_F(FinishedStore, ColoursAndProductsInOneSave) {
    exec(QStringLiteral("delete from stk_stocks.stock where id_ii in (15, 16)"));
    fx.setRow(kStore, kShelf, kWhite, QStringLiteral("20"), QStringLiteral("400"), QStringLiteral("20"), QStringLiteral("380"));
    fx.setRow(kBlanks, kShelf, kWhite, QStringLiteral("4"), QStringLiteral("400"), QStringLiteral("20"), QStringLiteral("380"));
    fx.setRow(kStore, kUpright, kGrey, QStringLiteral("10"), QStringLiteral("200"), QStringLiteral("10"), QStringLiteral("190"));
    const QString whiteShelves = fx.readyLine(kShelf, kWhite, QStringLiteral("4"), QStringLiteral("40"), QStringLiteral("1600"));
    const QString blueShelves = fx.readyLine(kShelf, kBlue, QStringLiteral("2"), QStringLiteral("30"), QStringLiteral("770"));
    const QString uprights = fx.readyLine(kUpright, kGrey, QStringLiteral("10"), QStringLiteral("150"), QStringLiteral("2050"));
    const QString unmarked = fx.readyLine(kUpright, kWhite, QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("600"), 0);
    ASSERT_TRUE(save(fx.open(fx.newOrder())));
    // White shelves: (20+4) x 400 + 1640 over 28; every white shelf row takes the new costs.
    EXPECT_EQ(fx.row(kStore, kShelf, kWhite), QStringLiteral("24.0000/401.4286/18.5714/382.8571"));
    EXPECT_EQ(fx.row(kBlanks, kShelf, kWhite), QStringLiteral("4.0000/401.4286/18.5714/382.8571"));
    // Blue shelves: no row anywhere, so the line's own unit costs.
    EXPECT_EQ(fx.row(kStore, kShelf, kBlue), QStringLiteral("2.0000/400.0000/15.0000/385.0000"));
    EXPECT_EQ(fx.row(kStore, kUpright, kGrey), QStringLiteral("20.0000/210.0000/12.5000/197.5000"));
    EXPECT_EQ(fx.row(kStore, kUpright, kWhite), QStringLiteral("-"));
    EXPECT_EQ(scalar(QStringLiteral("select accept_stock from mnf_app.app_spec where id=") + unmarked), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(accept_stock::text, ',' order by id) from mnf_app.app_spec where id "
                                    "in (%1, %2, %3)").arg(whiteShelves, blueShelves, uprights)),
              QStringLiteral("2,2,2"));
    // The catalogue has the cost of the colour received last.
    EXPECT_EQ(scalar(QStringLiteral("select cost_price from cmn_inventory_items.inventory_items where id=16")).toDouble(), 210);
}

// Saving with no line marked sends nothing: the order stays empty and can be filled later.
TEST_F(FinishedStore, SavingWithNothingMarkedLeavesTheOrderEmpty) {
    const QString order = fx.newOrder();
    TForm53& w = fx.open(order);
    ASSERT_FALSE(w.app_spec_in.isEmpty());
    clearSent();
    ASSERT_TRUE(save(w));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(w.takeCloseRequest());
    EXPECT_EQ(count(QStringLiteral("stk_stocks.spec_in where id_stock_in=") + order), 0);
    EXPECT_FALSE(fx.open(order).showsLines);
}

// Orders: the card refuses a missing department or warehouse and sends the focus there; an empty
// order is deleted after the question, newest first in the list.
TEST_F(FinishedStore, OrderCardAndDelete) {
    TForm54& card = forms.get<TForm54>();
    card.today = [] { return QDate(2031, 3, 4); };
    ui.onShow<TForm54>([&](TForm54& c) {
        EXPECT_EQ(c.date, QDate(2031, 3, 4));
        EXPECT_TRUE(c.dep_from.active() && c.dep_in.active());
        c.warehouse = kStore;
        EXPECT_TRUE(run([&] { c.onSave(); }));
        EXPECT_EQ(c.focus, TForm54::Box::Department);
        c.department = kAssembly;
        c.warehouse.reset();
        EXPECT_TRUE(run([&] { c.onSave(); }));
        EXPECT_EQ(c.focus, TForm54::Box::Warehouse);
        c.warehouse = kStore;
        EXPECT_TRUE(run([&] { c.onSave(); }));
    });
    ui.expectError(kAllFieldsRequired).expectError(kAllFieldsRequired);
    orders.stock_in.open();
    clearSent();
    ASSERT_TRUE(run([&] { orders.onAdd(); }));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, "
                                                 "id_department)VALUES('04.03.2031', 0, 5, 8)")});
    EXPECT_FALSE(card.dep_from.active());
    const QString order = orders.stock_in.text(QStringLiteral("id"));
    EXPECT_EQ(order, scalar(QStringLiteral("select max(id) from stk_stocks.stock_in")));
    EXPECT_EQ(orders.stock_in.text(QStringLiteral("jp_caption")), QStringLiteral("Участок сборки и упаковки"));

    ui.expectQuestion(QStringLiteral("Удалить заявку?"), QStringLiteral("Удаление"), Icon::Question, false);
    ASSERT_TRUE(run([&] { orders.onDelete(); }));
    EXPECT_EQ(count(QStringLiteral("stk_stocks.stock_in where id=") + order), 1);
    ui.expectQuestion(QStringLiteral("Удалить заявку?"), QStringLiteral("Удаление"), Icon::Question, true);
    clearSent();
    ASSERT_TRUE(run([&] { orders.onDelete(); }));
    EXPECT_EQ(sent().last(), QStringLiteral("delete from stk_stocks.stock_in where id=") + order);
    EXPECT_EQ(count(QStringLiteral("stk_stocks.stock_in where id=") + order), 0);
}

// The store window shows what is on hand or reserved in the finished-goods and blanks warehouses.
TEST_F(FinishedStore, StoreListsWhatIsOnHand) {
    TForm50& store = forms.get<TForm50>();
    fx.setRow(kStore, kPanel, kBlue, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"));
    ui.onShow<TForm50>([&](TForm50& w) {
        EXPECT_TRUE(w.stock.filtered());
        for (w.stock.first(); !w.stock.eof(); w.stock.next()) {
            EXPECT_TRUE(w.stock.asDouble(QStringLiteral("count")) > 0 || w.stock.asDouble(QStringLiteral("reserve")) > 0);
            EXPECT_NE(w.stock.asInt(QStringLiteral("id_stock")), 6) << "raw materials are not listed here";
        }
        EXPECT_TRUE(w.stock.locate(QStringLiteral("ii_caption"), QStringLiteral("Стойка стеллажа оцинкованная СТ-1800Ц")));
    });
    store.showFromMenu();
    EXPECT_FALSE(store.stock.active());
}

// Two storekeepers save the same marked line at once: the second waits for the first, then finds
// the line received and takes nothing in.
class TwoStorekeepers : public TwoWorkstations {
protected:
    ReceiptFixture fx{*this, forms};
    ReceiptFixture fx2{*this, forms2};
};

TEST_F(TwoStorekeepers, AMarkedLineIsReceivedOnce) {
    exec(QStringLiteral("update mnf_app.app_spec set accept_stock=1, job_price=320 where id=5"));
    TForm53& first = fx.open(fx.newOrder());
    TForm53& second = fx2.open(fx.newOrder());
    ui2.expectError(QStringLiteral("«Панель перфорированная ПП-600» по заявке № 3 уже принята на склад на другом рабочем месте."));
    bool secondRan = false;
    interleave([&] { first.onSave(); }, [&] { secondRan = forms2.run([&] { second.onSave(); }); });
    EXPECT_TRUE(secondRan);
    EXPECT_EQ(count(QStringLiteral("stk_stocks.spec_in where id_app_spec=5")), 1);
    EXPECT_EQ(fx.row(kStore, kPanel, kWhite).section(QLatin1Char('/'), 0, 0), QStringLiteral("40.0000"));
    EXPECT_EQ(count(QStringLiteral("stk_stocks.stk_move where id_ii=18 and id_stock=8")), 1);
    // The second's list still offers the line; marking it there is refused and the list read again.
    ASSERT_TRUE(second.app_spec_in.locate(QStringLiteral("id"), QStringLiteral("5")));
    ui2.expectError(QStringLiteral("«Панель перфорированная ПП-600» по заявке № 3 уже принята на склад на другом рабочем месте."));
    forms2.run([&] { second.onToggle(); });
    EXPECT_FALSE(second.app_spec_in.locate(QStringLiteral("id"), QStringLiteral("5")));
    EXPECT_EQ(scalar(QStringLiteral("select accept_stock from mnf_app.app_spec where id=5")), QStringLiteral("2"));
}

}  // namespace
