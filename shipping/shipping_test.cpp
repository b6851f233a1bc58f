#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "refdata/contractor_list.h"
#include "refdata/person_list.h"
#include "shipping/finished_store.h"
#include "shipping/ready_lines.h"
#include "shipping/shipment_card.h"
#include "shipping/shipment_lines.h"
#include "shipping/shipment_list.h"
#include "shipping/shipment_quantity.h"
#include "shipping/test_support.h"
#include "ledger.h"
#include "test_db.h"

namespace {

// Demo plant: finished-goods store 8, blanks store 7; the sales manager Титов (24) and the
// customer ООО «Складские системы» (2); products 17 (bracket), 19 (galvanised upright, unpainted);
// paint 10 (RAL 9005).
constexpr int kStore = 8, kBlanks = 7, kManager = 24, kCustomer = 2;
constexpr int kBracket = 17, kGalvanised = 19, kBlack = 10;

// Requests, stock and shipment documents made straight in the database, and the shipping windows
// as a person drives them.
class ShippingFixture {
public:
    ShippingFixture(ShippingDb& t, Forms& forms, ScriptedUi& ui) : t_(t), forms_(forms), ui_(ui) {}

    QString request(int person = kManager) {
        return t_.scalar(QStringLiteral("insert into mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out) values (%1, "
                                        "%2, current_date, current_date) returning id")
                             .arg(kCustomer).arg(person));
    }
    // A request line made and received into the store: `made` of `ordered`, with its ledger row.
    QString line(const QString& doc, int product, int colour, const QString& made, const QString& ordered,
                 int state = 3, int received = 2) {
        const QString id = t_.scalar(
            QStringLiteral("insert into mnf_app.app_spec(id_app_doc, id_ii, cnt, done, id_ral, id_gds, price, cost_price, "
                           "state, accept, accept_stock) select %1, %2, %3, %4, %5, pt.id_gds, 330, 200, %6, true, %7 from "
                           "mnf_proc_tech.proc_tech pt where pt.id_inventory_items=%2 returning id")
                .arg(doc).arg(product).arg(ordered, made).arg(colour).arg(state).arg(received));
        t_.exec(QStringLiteral("insert into mnf_app.app_spec_ship(id_app_doc, id_ii, id_ral, cnt) values (%1, %2, %3, %4) "
                               "on conflict (id_app_doc, id_ii, id_ral) do update set cnt = app_spec_ship.cnt + excluded.cnt")
                    .arg(doc).arg(product).arg(colour).arg(ordered));
        return id;
    }
    void stock(int store, int product, int colour, const QString& count, const QString& reserve = QStringLiteral("0")) {
        t_.exec(QStringLiteral("insert into stk_stocks.stock(id_stock, id_ii, id_ral, count, reserve, price) values (%1, %2, "
                               "%3, %4, %5, 250) on conflict (id_stock, id_ii, id_ral) do update set count = excluded.count, "
                               "reserve = excluded.reserve")
                    .arg(store).arg(product).arg(colour).arg(count, reserve));
    }
    QString shipment(int person = kManager) {
        return t_.scalar(QStringLiteral("insert into stk_stocks.stock_out(id_person, id_jur_pers, id_accomp_doc, date_out) "
                                        "values (%1, %2, '0', current_date) returning id")
                             .arg(person).arg(kCustomer));
    }
    // The document's lines as the document list's double click opens them, the list in `mode`.
    TForm69& open(const QString& shipment, int mode = 32) {
        TForm67& list = forms_.get<TForm67>();
        list.Tag = mode;
        list.stock_out.close();
        list.stock_out.open();
        EXPECT_TRUE(list.stock_out.locate(QStringLiteral("id"), shipment));
        TForm69& lines = forms_.get<TForm69>();
        lines.prepare(list.stock_out);
        lines.app_spec.close();
        lines.app_spec.setParam(QStringLiteral("id_stock_out"), lines.shipmentId);
        lines.app_spec.open();
        lines.onShow();
        return lines;
    }
    // "Добавить" in the lines window: the ready row of `doc` and `product` chosen, `quantity` typed
    // and `store` chosen in the quantity window. Returns false when the row offered nothing.
    void add(TForm69& lines, const QString& doc, int product, const QString& quantity, int store) {
        ui_.onShow<TForm70>([=, this](TForm70& ready) {
            ASSERT_TRUE(select(ready, doc, product));
            ui_.onShow<TForm71>([=](TForm71& card) {
                card.quantity = quantity;
                card.store = store;
                EXPECT_TRUE(card.forms.run([&] { card.onSave(); }));
            });
            ready.forms.run([&] { ready.onChoose(); });
        });
        lines.forms.run([&] { lines.onAdd(); });
    }
    static bool select(TForm70& ready, const QString& doc, int product) {
        for (int r = 1; r <= ready.app_spec.recordCount(); ++r) {
            ready.app_spec.setRecNo(r);
            if (ready.app_spec.text(QStringLiteral("id_app_doc")) == doc &&
                ready.app_spec.asInt(QStringLiteral("id_ii")) == product)
                return true;
        }
        return false;
    }
    bool locate(TForm69& lines, const QString& line) { return lines.app_spec.locate(QStringLiteral("id"), line); }
    QString lastLine() { return t_.scalar(QStringLiteral("select max(id) from stk_stocks.spec_out")); }

    // count/reserve of a stock row; shipped of a ledger row; states of lines and documents.
    QString stockOf(int store, int product, int colour) {
        return t_.stockRow(QStringLiteral("count::numeric(10,2) || '/' || reserve::numeric(10,2)"), store, product, colour);
    }
    QString shipped(const QString& doc, int product, int colour) {
        return t_.scalar(QStringLiteral("select shipped::numeric(10,2) from mnf_app.app_spec_ship where id_app_doc=%1 and "
                                        "id_ii=%2 and id_ral=%3")
                             .arg(doc).arg(product).arg(colour));
    }
    QString lineStates(const QString& doc) {
        return t_.scalar(QStringLiteral("select string_agg(state::text, ',' order by id) from mnf_app.app_spec where "
                                        "id_app_doc=") + doc);
    }
    QString docState(const QString& doc) {
        return t_.scalar(QStringLiteral("select state from mnf_app.app_doc where id=") + doc);
    }
    QString shipmentState(const QString& shipment) {
        return t_.scalar(QStringLiteral("select state from stk_stocks.stock_out where id=") + shipment);
    }

private:
    ShippingDb& t_;
    Forms& forms_;
    ScriptedUi& ui_;
};

class Shipping : public ShippingDb {
protected:
    ShippingFixture fx{*this, forms, ui};
    bool ship(TForm69& lines) { return run([&] { lines.onShip(); }); }
    bool doubleClick(TForm69& lines) { return run([&] { lines.onDoubleClick(); }); }
};

// A shipper puts the whole made quantity of a line on a new document, which reserves it in the
// chosen store; the storekeeper ticks and ships it. Statement by statement, after the locks.
TEST_F(Shipping, PutOnShipmentReserveAndShip) {
    const QString doc = fx.request();
    const QString line = fx.line(doc, kGalvanised, 0, QStringLiteral("12"), QStringLiteral("12"));
    fx.stock(kStore, kGalvanised, 0, QStringLiteral("50"), QStringLiteral("5"));
    const QString shipment = fx.shipment();
    TForm69& lines = fx.open(shipment);
    EXPECT_TRUE(lines.addEnabled && lines.deleteEnabled);
    EXPECT_FALSE(lines.shipVisible);
    clearSent();
    fx.add(lines, doc, kGalvanised, QStringLiteral("12"), kStore);
    EXPECT_EQ(sent(),
              (QStringList{
                  QStringLiteral("select state from stk_stocks.stock_out where id=%1 for no key update").arg(shipment),
                  QStringLiteral("select state from mnf_app.app_doc where id=%1 for no key update").arg(doc),
                  QStringLiteral("select as1.id from mnf_app.app_spec as1 where as1.id_ii=19 and as1.id_ral=0 and "
                                 "as1.id_app_doc=%1 order by as1.id for update").arg(doc),
                  QStringLiteral("select (select sum(as1.done) from mnf_app.app_spec as1 where as1.id_ii=ash.id_ii and "
                                 "as1.id_ral=ash.id_ral and as1.id_app_doc=ash.id_app_doc and (as1.state=3 or "
                                 "as1.state=4) and as1.accept_stock=2 and as1.price=330.0000)-ash.shipped as done_shipped "
                                 "from mnf_app.app_spec_ship ash where ash.id_ii=19 and ash.id_ral=0 and ash.id_app_doc=%1 "
                                 "for update").arg(doc),
                  QStringLiteral("select count-reserve as cnt from stk_stocks.stock where id_ii=19 and id_ral=0 and "
                                 "id_stock=8 for update"),
                  QStringLiteral("INSERT INTO stk_stocks.spec_out(id_gds, id_stock_out, cnt_gds, price, id_app_spec, "
                                 "id_app_doc, id_stock, id_ral)VALUES(19, %1, 12, 330.0000, 0, %2, 8, 0)").arg(shipment, doc),
                  QStringLiteral("UPDATE mnf_app.app_spec SET state=4  WHERE id_ii=19 AND id_ral=0 AND id_app_doc=%1 AND "
                                 "state=3").arg(doc),
                  QStringLiteral("UPDATE mnf_app.app_spec_ship SET shipped=shipped+12 WHERE id_ii=19 AND id_ral=0 AND "
                                 "id_app_doc=%1").arg(doc),
                  QStringLiteral("UPDATE stk_stocks.stock SET reserve=reserve+12 where id_ii=19 and id_ral=0 and "
                                 "id_stock=8"),
              }));
    EXPECT_EQ(fx.lineStates(doc), QStringLiteral("4"));
    EXPECT_EQ(fx.shipped(doc, kGalvanised, 0), QStringLiteral("12.00"));
    EXPECT_EQ(fx.stockOf(kStore, kGalvanised, 0), QStringLiteral("50.00/17.00"));
    ASSERT_EQ(lines.app_spec.recordCount(), 1);
    EXPECT_EQ(lines.app_spec.text(QStringLiteral("s_state")), QStringLiteral("Отгрузка"));
    EXPECT_EQ(lines.app_spec.text(QStringLiteral("s_stock_out")), QStringLiteral("Склад готовой продукции"));
    const QString spec = lines.app_spec.text(QStringLiteral("id"));

    // The storekeeper's window: "Отгрузить" shown, add and delete not usable.
    TForm69& store = fx.open(shipment, 50);
    EXPECT_TRUE(store.shipVisible && store.shipEnabled);
    EXPECT_FALSE(store.addEnabled || store.deleteEnabled);
    clearSent();
    ASSERT_TRUE(doubleClick(store));
    const QStringList locks = {
        QStringLiteral("select state from stk_stocks.stock_out where id=%1 for no key update").arg(shipment),
        QStringLiteral("select state from mnf_app.app_doc where id=%1 for no key update").arg(doc),
        QStringLiteral("select so_state from stk_stocks.spec_out where id=%1 for update").arg(spec)};
    QStringList expected = locks;
    expected << QStringLiteral("UPDATE stk_stocks.spec_out SET accept=(not accept) where id=") + spec;
    expected += locks;
    expected << QStringLiteral("UPDATE mnf_app.app_spec SET state=5 WHERE id_ii=19 AND id_ral=0 AND id_app_doc=%1 AND "
                               "state=4").arg(doc)
             << QStringLiteral("UPDATE mnf_app.app_doc SET state=1 WHERE id=") + doc
             << QStringLiteral("UPDATE stk_stocks.spec_out SET so_state=1 where id=") + spec
             << QStringLiteral("UPDATE stk_stocks.stock SET count=count-12, reserve=reserve-12 where id_ii=19 and "
                               "id_ral=0 and id_stock=8")
             << QStringLiteral("UPDATE stk_stocks.stock_out SET state=1 WHERE id=") + shipment;
    EXPECT_EQ(sent(), expected);
    EXPECT_EQ(fx.stockOf(kStore, kGalvanised, 0), QStringLiteral("38.00/5.00"));
    EXPECT_EQ(fx.lineStates(doc), QStringLiteral("5"));
    EXPECT_EQ(fx.docState(doc), QStringLiteral("1"));
    EXPECT_EQ(fx.shipmentState(shipment), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("select accept::int || '/' || so_state from stk_stocks.spec_out where id=") + spec),
              QStringLiteral("1/1"));
    EXPECT_EQ(store.app_spec.text(QStringLiteral("s_state")), QStringLiteral("Отгружено"));
    // A shipped document offers nothing more; shipping the shipped line again does nothing.
    EXPECT_FALSE(store.addEnabled || store.deleteEnabled || store.shipEnabled);
    clearSent();
    EXPECT_TRUE(run([&] { store.onDoubleClick(); }));
    EXPECT_TRUE(run([&] { store.onShip(); }));
    EXPECT_TRUE(sent().isEmpty());
    // Stock and movement log agree: one outgoing movement of 12.
    EXPECT_EQ(count(QStringLiteral("stk_stocks.stk_move where id_stock=8 and id_ii=19 and cnt=-12")), 1);
    // Opened again, the document's window shows no commands.
    EXPECT_FALSE(fx.open(shipment, 50).shipEnabled);
}

// The request lines of a product and colour go to state 5 when a line of theirs is shipped once
// the whole ordered quantity is on shipment lines (even while another of those lines waits); the
// request is shipped when all its lines are, the document when all its lines are.
TEST_F(Shipping, StatesFollowWhatIsOnShipmentLines) {
    const QString doc = fx.request();
    fx.line(doc, kGalvanised, 0, QStringLiteral("10"), QStringLiteral("10"));
    fx.line(doc, kBracket, kBlack, QStringLiteral("5"), QStringLiteral("5"));
    fx.stock(kStore, kGalvanised, 0, QStringLiteral("100"));
    fx.stock(kBlanks, kBracket, kBlack, QStringLiteral("5"));
    const QString shipment = fx.shipment();
    TForm69& lines = fx.open(shipment);
    fx.add(lines, doc, kGalvanised, QStringLiteral("6"), kStore);
    const QString six = fx.lastLine();
    fx.add(lines, doc, kBracket, QStringLiteral("2"), kBlanks);
    const QString two = fx.lastLine();
    fx.add(lines, doc, kBracket, QStringLiteral("3"), kBlanks);
    const QString three = fx.lastLine();
    ASSERT_EQ(fx.lineStates(doc), QStringLiteral("4,4"));
    QString four;
    auto shipLine = [&](const QString& id) {
        ASSERT_TRUE(fx.locate(lines, id));
        ASSERT_TRUE(doubleClick(lines));
    };
    struct Step {
        QString what;
        std::function<void()> act;
        QString lineStates, docState, shipmentState;
    };
    const std::vector<Step> steps = {
        {QStringLiteral("6 of 10 uprights shipped, 4 not on a line"), [&] { shipLine(six); }, QStringLiteral("4,4"),
         QStringLiteral("0"), QStringLiteral("0")},
        {QStringLiteral("2 of 5 brackets shipped, all on lines, 3 waiting"), [&] { shipLine(two); }, QStringLiteral("4,5"),
         QStringLiteral("0"), QStringLiteral("0")},
        {QStringLiteral("the other 4 uprights put on a line"),
         [&] {
             fx.add(lines, doc, kGalvanised, QStringLiteral("4"), kStore);
             four = fx.lastLine();
         },
         QStringLiteral("4,5"), QStringLiteral("0"), QStringLiteral("0")},
        {QStringLiteral("the 4 uprights shipped"), [&] { shipLine(four); }, QStringLiteral("5,5"), QStringLiteral("1"),
         QStringLiteral("0")},
        {QStringLiteral("the last line shipped"), [&] { shipLine(three); }, QStringLiteral("5,5"), QStringLiteral("1"),
         QStringLiteral("1")},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(fx.lineStates(doc), s.lineStates) << s.what.toStdString();
        EXPECT_EQ(fx.docState(doc), s.docState) << s.what.toStdString();
        EXPECT_EQ(fx.shipmentState(shipment), s.shipmentState) << s.what.toStdString();
    }
    EXPECT_FALSE(lines.addEnabled || lines.deleteEnabled || lines.shipEnabled);
    EXPECT_EQ(fx.stockOf(kStore, kGalvanised, 0), QStringLiteral("90.00/0.00"));
    EXPECT_EQ(fx.stockOf(kBlanks, kBracket, kBlack), QStringLiteral("0.00/0.00"));
}

// More made and shipped than ordered (work recorded beyond the order): nothing is left to put on
// shipment lines, so shipping closes the request lines and the request.
TEST_F(Shipping, ShippingMoreThanOrderedClosesTheRequest) {
    const QString doc = fx.request();
    fx.line(doc, kGalvanised, 0, QStringLiteral("12"), QStringLiteral("10"));
    fx.stock(kStore, kGalvanised, 0, QStringLiteral("50"));
    TForm69& lines = fx.open(fx.shipment());
    fx.add(lines, doc, kGalvanised, QStringLiteral("12"), kStore);
    ASSERT_EQ(fx.shipped(doc, kGalvanised, 0), QStringLiteral("12.00"));
    ASSERT_TRUE(doubleClick(lines));
    EXPECT_EQ(fx.lineStates(doc), QStringLiteral("5"));
    EXPECT_EQ(fx.docState(doc), QStringLiteral("1"));
}

// What the quantity window refuses, and what it lets through: all of what is free in the store.
TEST_F(Shipping, QuantityWindowChecks) {
    const QString doc = fx.request();
    fx.line(doc, kGalvanised, 0, QStringLiteral("20"), QStringLiteral("20"));
    fx.stock(kBlanks, kGalvanised, 0, QStringLiteral("9"), QStringLiteral("1"));  // 8 free
    TForm69& lines = fx.open(fx.shipment());
    struct Case {
        QString quantity;
        std::optional<qint64> store;
        QString message;
        TForm71::Box focus;
    };
    const Case refused[] = {
        {QString(), kBlanks, kAllFieldsRequired, TForm71::Box::Quantity},
        {QStringLiteral("8"), std::nullopt, kAllFieldsRequired, TForm71::Box::Store},
        {QStringLiteral("0"), kBlanks, QStringLiteral("В поле \"Количество\" должно быть число больше 0, а введено \"0\"."),
         TForm71::Box::Quantity},
        {QStringLiteral("1,2,3"), kBlanks, QStringLiteral("В поле \"Количество\" должно быть число, а введено \"1,2,3\"."),
         TForm71::Box::Quantity},
        {QStringLiteral("21"), kBlanks, kMoreThanDemand, TForm71::Box::Quantity},
        {QStringLiteral("9"), kBlanks, kNotEnoughStock, TForm71::Box::Quantity},
    };
    ui.onShow<TForm70>([&](TForm70& ready) {
        ASSERT_TRUE(ShippingFixture::select(ready, doc, kGalvanised));
        ui.onShow<TForm71>([&](TForm71& card) {
            EXPECT_EQ(card.quantity, QStringLiteral("20"));
            EXPECT_EQ(card.groupCaption, QStringLiteral("Заявка на отгрузку № ") + QString::number(lines.shipmentId));
            EXPECT_EQ(card.stock.recordCount(), 2) << "the stores with free stock: 8 and 7";
            for (const Case& c : refused) {
                ui.expectError(c.message);
                card.quantity = c.quantity;
                card.store = c.store;
                EXPECT_TRUE(run([&] { card.onSave(); }));
                EXPECT_EQ(card.focus, c.focus) << c.quantity.toStdString();
                EXPECT_FALSE(card.saved);
            }
            card.quantity = QStringLiteral("8");
            EXPECT_TRUE(run([&] { card.onSave(); }));
        });
        ready.forms.run([&] { ready.onChoose(); });
    });
    ASSERT_TRUE(run([&] { lines.onAdd(); }));
    EXPECT_EQ(fx.stockOf(kBlanks, kGalvanised, 0), QStringLiteral("9.00/9.00"));
    EXPECT_EQ(fx.shipped(doc, kGalvanised, 0), QStringLiteral("8.00"));
}

// A row whose made quantity is all on shipment lines is listed but offers nothing; a row of
// another employee's request is not listed until "Все" is ticked.
TEST_F(Shipping, ReadyLinesOfferWhatIsLeft) {
    const QString doc = fx.request();
    fx.line(doc, kGalvanised, 0, QStringLiteral("10"), QStringLiteral("10"));
    fx.stock(kStore, kGalvanised, 0, QStringLiteral("100"));
    const QString other = fx.request(23);
    fx.line(other, kGalvanised, 0, QStringLiteral("3"), QStringLiteral("3"));
    TForm69& lines = fx.open(fx.shipment());
    fx.add(lines, doc, kGalvanised, QStringLiteral("10"), kStore);
    ui.onShow<TForm70>([&](TForm70& ready) {
        ASSERT_TRUE(ShippingFixture::select(ready, doc, kGalvanised));
        EXPECT_EQ(ready.app_spec.asDouble(QStringLiteral("done_shipped")), 0);
        EXPECT_TRUE(run([&] { ready.onChoose(); }));  // no quantity window
        EXPECT_FALSE(ShippingFixture::select(ready, other, kGalvanised));
        ready.allTicked = true;
        EXPECT_TRUE(run([&] { ready.onAllClicked(); }));
        EXPECT_TRUE(ShippingFixture::select(ready, other, kGalvanised));
        ready.allTicked = false;
        EXPECT_TRUE(run([&] { ready.onAllClicked(); }));
        EXPECT_FALSE(ShippingFixture::select(ready, other, kGalvanised));
    });
    ASSERT_TRUE(run([&] { lines.onAdd(); }));

    // From the main menu: every employee, "Выбрать" not usable.
    TForm70& ready = forms.get<TForm70>();
    ui.onShow<TForm70>([&](TForm70& w) {
        EXPECT_EQ(w.Tag, 0);
        EXPECT_TRUE(w.allTicked);
        EXPECT_FALSE(w.chooseEnabled);
        EXPECT_TRUE(ShippingFixture::select(w, other, kGalvanised));
        EXPECT_TRUE(ShippingFixture::select(w, doc, kGalvanised));
        EXPECT_TRUE(run([&] { w.onChoose(); }));
    });
    ready.showFromMenu();
    EXPECT_TRUE(ready.chooseEnabled);
    EXPECT_FALSE(ready.app_spec.active());
}

// Deleting an unshipped line gives back the ledger quantity and the store reserve; a shipped one
// is refused; "Нет" changes nothing.
TEST_F(Shipping, DeleteGivesBackLedgerAndReserve) {
    const QString doc = fx.request();
    fx.line(doc, kGalvanised, 0, QStringLiteral("10"), QStringLiteral("10"));
    fx.stock(kStore, kGalvanised, 0, QStringLiteral("100"), QStringLiteral("3"));
    TForm69& lines = fx.open(fx.shipment());
    fx.add(lines, doc, kGalvanised, QStringLiteral("4"), kStore);
    fx.add(lines, doc, kGalvanised, QStringLiteral("6"), kStore);
    const QString four = scalar(QStringLiteral("select min(id) from stk_stocks.spec_out where id_stock_out=%1").arg(lines.shipmentId));
    ASSERT_EQ(fx.stockOf(kStore, kGalvanised, 0), QStringLiteral("100.00/13.00"));
    ASSERT_TRUE(fx.locate(lines, fx.lastLine()));
    ASSERT_TRUE(doubleClick(lines));  // the 6 shipped (mode 32: no tick)
    EXPECT_EQ(scalar(QStringLiteral("select accept::int from stk_stocks.spec_out where id=") + fx.lastLine()), QStringLiteral("0"));

    ASSERT_TRUE(fx.locate(lines, fx.lastLine()));
    ui.expectError(QStringLiteral("Невозможно удалить принятую в работу строку спецификации!"));
    ASSERT_TRUE(run([&] { lines.onDelete(); }));
    ASSERT_TRUE(fx.locate(lines, four));
    ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, false);
    clearSent();
    ASSERT_TRUE(run([&] { lines.onDelete(); }));
    EXPECT_TRUE(sent().isEmpty());
    ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
    ASSERT_TRUE(run([&] { lines.onDelete(); }));
    EXPECT_EQ(sent().mid(3), (QStringList{
                                 QStringLiteral("delete from  stk_stocks.spec_out where id=") + four,
                                 QStringLiteral("UPDATE mnf_app.app_spec_ship SET shipped=shipped-4 WHERE id_ii=19 AND "
                                                "id_ral=0 AND id_app_doc=") + doc,
                                 QStringLiteral("UPDATE stk_stocks.stock SET reserve=reserve-4 where id_ii=19 and "
                                                "id_ral=0 and id_stock=8"),
                                 // the 6 shipped closed the line and the request; 4 are no longer on a shipment
                                 QStringLiteral("UPDATE mnf_app.app_spec SET state=4 WHERE id_ii=19 AND id_ral=0 AND "
                                                "id_app_doc=") + doc + QStringLiteral(" AND state=5"),
                                 QStringLiteral("UPDATE mnf_app.app_doc SET state=0 WHERE id=") + doc +
                                     QStringLiteral(" AND state=1"),
                             }));
    EXPECT_EQ(fx.shipped(doc, kGalvanised, 0), QStringLiteral("6.00"));
    EXPECT_EQ(fx.stockOf(kStore, kGalvanised, 0), QStringLiteral("94.00/3.00"));
    EXPECT_EQ(lines.app_spec.recordCount(), 1);
    EXPECT_EQ(fx.lineStates(doc), QStringLiteral("4"));
    EXPECT_EQ(fx.docState(doc), QStringLiteral("0"));
}

// A deleted line takes back what putting it on did to the request lines: with nothing of theirs left on
// shipment lines they are ready again; with part of the order no longer on them they are offered for
// shipment again, so the rest can still leave the store. The books agree after each step.
TEST_F(Shipping, DeleteGivesTheRequestLinesTheirStateBack) {
    const QString doc = fx.request();
    fx.line(doc, kGalvanised, 0, QStringLiteral("10"), QStringLiteral("10"));
    fx.line(doc, kBracket, kBlack, QStringLiteral("5"), QStringLiteral("5"));
    fx.stock(kStore, kGalvanised, 0, QStringLiteral("100"));
    fx.stock(kStore, kBracket, kBlack, QStringLiteral("20"));
    Ledger ledger(db.adminOdbc());
    // The books, but for the receipts: the fixture makes its lines received straight in the database.
    auto books = [&] {
        QStringList found = ledger.violations();
        found.removeIf([](const QString& v) { return v.contains(QLatin1String(" received ")); });
        return found.join(QLatin1Char('\n')).toStdString();
    };
    const QString shipment = fx.shipment();
    TForm69& lines = fx.open(shipment);
    auto deleteLine = [&](const QString& id) {
        ASSERT_TRUE(fx.locate(lines, id));
        ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
        ASSERT_TRUE(run([&] { lines.onDelete(); }));
    };

    // The only line of the uprights on and off again: ready, as before.
    fx.add(lines, doc, kGalvanised, QStringLiteral("3"), kStore);
    ASSERT_EQ(fx.lineStates(doc), QStringLiteral("4,3"));
    deleteLine(fx.lastLine());
    EXPECT_EQ(fx.lineStates(doc), QStringLiteral("3,3"));
    EXPECT_EQ(books(), "");

    // Two lines of them, one deleted: still on shipment.
    fx.add(lines, doc, kGalvanised, QStringLiteral("3"), kStore);
    const QString three = fx.lastLine();
    fx.add(lines, doc, kGalvanised, QStringLiteral("7"), kStore);
    const QString seven = fx.lastLine();
    deleteLine(three);
    EXPECT_EQ(fx.lineStates(doc), QStringLiteral("4,3"));
    EXPECT_EQ(books(), "");

    // The whole order on lines, the brackets all shipped and the uprights' 7 shipped: both lines and the
    // request shipped; taking the uprights' other 3 off leaves them to ship, and the request open.
    fx.add(lines, doc, kGalvanised, QStringLiteral("3"), kStore);
    const QString rest = fx.lastLine();
    fx.add(lines, doc, kBracket, QStringLiteral("5"), kStore);
    ASSERT_TRUE(fx.locate(lines, fx.lastLine()));
    ASSERT_TRUE(doubleClick(lines));
    ASSERT_TRUE(fx.locate(lines, seven));
    ASSERT_TRUE(doubleClick(lines));
    ASSERT_EQ(fx.lineStates(doc), QStringLiteral("5,5"));
    ASSERT_EQ(fx.docState(doc), QStringLiteral("1"));
    deleteLine(rest);
    EXPECT_EQ(fx.lineStates(doc), QStringLiteral("4,5"));
    EXPECT_EQ(fx.docState(doc), QStringLiteral("0"));
    EXPECT_EQ(books(), "");
    // The 3 are offered again and leave with a new line: everything shipped.
    fx.add(lines, doc, kGalvanised, QStringLiteral("3"), kStore);
    ASSERT_TRUE(fx.locate(lines, fx.lastLine()));
    ASSERT_TRUE(doubleClick(lines));
    EXPECT_EQ(fx.lineStates(doc), QStringLiteral("5,5"));
    EXPECT_EQ(fx.docState(doc), QStringLiteral("1"));
    EXPECT_EQ(fx.stockOf(kStore, kGalvanised, 0), QStringLiteral("90.00/0.00"));
    EXPECT_EQ(books(), "");
}

// The document card: both names required, chosen from the personnel and contractor lists.
TEST_F(Shipping, NewShipmentDocument) {
    TForm67& list = forms.get<TForm67>();
    TForm68& card = forms.get<TForm68>();
    card.today = [] { return QDate(2031, 5, 6); };
    ui.onShow<TForm67>([&](TForm67& w) {
        EXPECT_TRUE(w.addVisible());
        ui.onShow<TForm68>([&](TForm68& c) {
            EXPECT_EQ(c.date, QDate(2031, 5, 6));
            EXPECT_TRUE(c.person.isEmpty() && c.contractor.isEmpty());
            ui.expectError(kAllFieldsRequired);
            EXPECT_TRUE(run([&] { c.onSave(); }));
            EXPECT_EQ(c.focus, TForm68::Box::Contractor);
            ui.onShow<TForm34>([this](TForm34& chooser) {
                ASSERT_TRUE(chooser.list().locate(QStringLiteral("id"), QStringLiteral("2")));
                EXPECT_TRUE(run([&] { chooser.onEdit(); }));
            });
            EXPECT_TRUE(run([&] { c.onChooseContractor(); }));
            ui.expectError(kAllFieldsRequired);
            EXPECT_TRUE(run([&] { c.onSave(); }));
            EXPECT_EQ(c.focus, TForm68::Box::Person);
            ui.onShow<TForm5>([this](TForm5& chooser) {
                ASSERT_TRUE(chooser.list().locate(QStringLiteral("id"), QStringLiteral("24")));
                EXPECT_TRUE(run([&] { chooser.onEdit(); }));
            });
            EXPECT_TRUE(run([&] { c.onChoosePerson(); }));
            EXPECT_EQ(c.person, QStringLiteral("Титов Владимир Александрович"));
            EXPECT_EQ(c.contractor, QStringLiteral("ООО «Складские системы»"));
            EXPECT_TRUE(run([&] { c.onSave(); }));
        });
        EXPECT_TRUE(run([&] { w.onAdd(); }));
        EXPECT_EQ(w.stock_out.text(QStringLiteral("p_caption")), QStringLiteral("Титов Владимир Александрович"));
        EXPECT_EQ(w.stock_out.text(QStringLiteral("s_state")), QStringLiteral("Отгрузка"));
    });
    clearSent();
    list.showFromMenu();
    EXPECT_EQ(sent(), QStringList{QStringLiteral("INSERT INTO stk_stocks.stock_out(id_person, id_jur_pers, id_accomp_doc, "
                                                 "date_out)VALUES(24, 2, 0, '06.05.2031')")});
    EXPECT_FALSE(list.stock_out.active());
    // From the finished-goods store the list offers no "Добавить".
    ui.onShow<TForm67>([](TForm67& w) { EXPECT_FALSE(w.addVisible()); });
    forms.get<TForm50>().onShipping();
}

// Two workstations: a line shipped at both at once leaves the store once; the free stock reserved
// by one line cannot be reserved again by another.
class TwoShippers : public TwoWorkstations {
protected:
    ShippingFixture fx{*this, forms, ui};
    ShippingFixture fx2{*this, forms2, ui2};
};

TEST_F(TwoShippers, ALineIsShippedOnce) {
    const QString doc = fx.request();
    fx.line(doc, kGalvanised, 0, QStringLiteral("10"), QStringLiteral("10"));
    fx.stock(kStore, kGalvanised, 0, QStringLiteral("30"));
    const QString shipment = fx.shipment();
    fx.add(fx.open(shipment), doc, kGalvanised, QStringLiteral("10"), kStore);
    TForm69& first = fx.open(shipment, 50);
    TForm69& second = fx2.open(shipment, 50);
    ui2.expectError(kLineShippedElsewhere);
    interleave([&] { first.onShip(); }, [&] { forms2.run([&] { second.onShip(); }); });
    EXPECT_EQ(fx.stockOf(kStore, kGalvanised, 0), QStringLiteral("20.00/0.00"));
    EXPECT_EQ(count(QStringLiteral("stk_stocks.stk_move where id_stock=8 and id_ii=19 and cnt=-10")), 1);
    EXPECT_EQ(second.app_spec.text(QStringLiteral("so_state")), QStringLiteral("1")) << "the list read again";
}

TEST_F(TwoShippers, FreeStockIsReservedOnce) {
    const QString a = fx.request(), b = fx.request();
    fx.line(a, kGalvanised, 0, QStringLiteral("10"), QStringLiteral("10"));
    fx.line(b, kGalvanised, 0, QStringLiteral("10"), QStringLiteral("10"));
    fx.stock(kStore, kGalvanised, 0, QStringLiteral("10"));
    const qint64 first = fx.open(fx.shipment()).shipmentId;
    TForm69& second = fx2.open(fx.shipment());
    // Each workstation's quantity window found 10 free and was saved with all of it.
    auto chosen = [](Forms& f, const QString& doc) -> TForm70& {
        TForm70& ready = f.get<TForm70>();
        ready.Tag = 1;
        ready.app_spec.open();
        EXPECT_TRUE(ShippingFixture::select(ready, doc, kGalvanised));
        return ready;
    };
    TForm70& ready = chosen(forms, a);
    TForm70& ready2 = chosen(forms2, b);
    ui2.expectError(kNotEnoughStock);
    interleave([&] { ready.putOnShipment(first, 10, kStore); },
               [&] { forms2.run([&] { ready2.putOnShipment(second.shipmentId, 10, kStore); }); });
    EXPECT_EQ(fx.stockOf(kStore, kGalvanised, 0), QStringLiteral("10.00/10.00"));
    EXPECT_EQ(fx.shipped(a, kGalvanised, 0), QStringLiteral("10.00"));
    EXPECT_EQ(fx.shipped(b, kGalvanised, 0), QStringLiteral("0.00"));
    EXPECT_EQ(second.app_spec.recordCount(), 0);
}

}  // namespace
