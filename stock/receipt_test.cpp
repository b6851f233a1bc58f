#include <gtest/gtest.h>

#include "catalogue/item_list.h"
#include "data/datamodule.h"
#include "refdata/contractor_list.h"
#include "stock/purchase_line_picker.h"
#include "stock/raw_store.h"
#include "stock/receipt_line_card.h"
#include "stock/receipt_lines.h"
#include "stock/receipt_order_card.h"
#include "stock/receipt_orders.h"
#include "stock/stock_checks.h"
#include "test_db.h"

namespace {

// Demo plant: the raw-material store 6 and the blanks store 7; stretch film (item 5) lies only in
// store 6; sheet 1.5 mm (item 2) is bought by the kilogram.
constexpr int kRawStore = 6, kBlankStore = 7, kFilm = 5, kSheet = 2, kKg = 1;

class Receipt : public DbTest {
protected:
    TForm37& orders = forms.get<TForm37>();
    TForm38& lines = forms.get<TForm38>();

    // An empty order of supplier 6 into `store`.
    qint64 newOrder(int store = kRawStore) {
        return scalar(QStringLiteral("insert into stk_stocks.stock_in(date_in, id_accomp_doc, id_jur_pers, id_department) "
                                     "values (current_date, '77', 6, %1) returning id")
                          .arg(store))
            .toLongLong();
    }
    // A line typed by hand, or taken from purchase line `purchase`.
    qint64 addLine(qint64 order, int item, const QString& cnt, const QString& price, qint64 purchase = 0) {
        return scalar(QStringLiteral("insert into stk_stocks.spec_in(id_stock_in, id_gds, id_msm, cnt_gds, price, "
                                     "id_purchase_spec) values (%1, %2, %3, %4, %5, %6) returning id")
                          .arg(order).arg(item).arg(kKg).arg(cnt, price,
                                                             purchase ? QString::number(purchase) : QStringLiteral("null")))
            .toLongLong();
    }
    // The lines window on `order`, as the order list's double click leaves it, on line `line`.
    void openLines(qint64 order, qint64 line = 0) {
        dm.stock_in.refresh();
        ASSERT_TRUE(dm.stock_in.locate(QStringLiteral("id"), QString::number(order)));
        lines.orderId = order;
        lines.spec_in.close();
        lines.spec_in.setParam(QStringLiteral("id_stock_in"), order);
        lines.spec_in.open();
        if (line) {
            ASSERT_TRUE(lines.spec_in.locate(QStringLiteral("id"), QString::number(line)));
        }
    }
    bool accept() { return run([&] { lines.onAccept(); }); }
    // count/price of the item's row in a store, "-" when there is none.
    QString row(int store, int item) {
        const QString r = scalar(QStringLiteral("select count::numeric(12,2) || '/' || price::numeric(12,4) from "
                                                "stk_stocks.stock where id_stock=%1 and id_ii=%2 and id_ral=0")
                                     .arg(store).arg(item));
        return r.isEmpty() ? QStringLiteral("-") : r;
    }
    void setRow(int store, int item, const QString& count, const QString& price) {
        exec(QStringLiteral("insert into stk_stocks.stock(id_stock, id_ii, count, price) values (%1, %2, %3, %4) on conflict "
                            "(id_stock, id_ii, id_ral) do update set count=excluded.count, price=excluded.price")
                 .arg(store).arg(item).arg(count, price));
    }
    QString costPrice(int item) {
        return scalar(QStringLiteral("select cost_price::numeric(12,4) from cmn_inventory_items.inventory_items where id=%1")
                          .arg(item));
    }
};

// One store holds 10 at 5; 10 more at 7 make 20 at 6, and the catalogue's cost price follows.
TEST_F(Receipt, AcceptanceAtTheMovingAveragePrice) {
    exec(QStringLiteral("delete from stk_stocks.stock where id_ii=5"));
    setRow(kRawStore, kFilm, QStringLiteral("10"), QStringLiteral("5"));
    const qint64 order = newOrder();
    const qint64 line = addLine(order, kFilm, QStringLiteral("10"), QStringLiteral("7"));
    openLines(order, line);
    clearSent();
    ASSERT_TRUE(accept());
    const QString l = QString::number(line);
    EXPECT_EQ(statements(sent()), statements(QStringList{
                          QStringLiteral("select si.accept from stk_stocks.spec_in si where si.id=%1 for update").arg(l),
                          QStringLiteral("select ii.id from cmn_inventory_items.inventory_items ii where ii.id=5 for no "
                                         "key update"),
                          QStringLiteral("select s.id from stk_stocks.stock s where s.id_ii=5 order by s.id for update"),
                          QStringLiteral("UPDATE stk_stocks.stock SET count=count+10, price=6 WHERE id_stock=6 AND id_ii=5"),
                          QStringLiteral("UPDATE stk_stocks.spec_in SET accept=true WHERE id=%1").arg(l),
                          QStringLiteral("UPDATE stk_stocks.stock SET price=6 WHERE id_ii=5"),
                          QStringLiteral("UPDATE cmn_inventory_items.inventory_items set cost_price = 6 WHERE id=5"),
                      }));
    EXPECT_EQ(row(kRawStore, kFilm), QStringLiteral("20.00/6.0000"));
    EXPECT_EQ(costPrice(kFilm), QStringLiteral("6.0000"));
    // The accepted line stays current and reads "ok"; a second double click does nothing.
    EXPECT_EQ(lines.spec_in.asInt(QStringLiteral("id")), line);
    EXPECT_EQ(lines.spec_in.text(QStringLiteral("plus")), QStringLiteral("ok"));
    clearSent();
    ASSERT_TRUE(accept());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(row(kRawStore, kFilm), QStringLiteral("20.00/6.0000"));
    EXPECT_EQ(scalar(kBooksDisagree), QString());
}

// Where the item already lies decides between a new row and a grown one; every row of the item
// takes the new price. With rows in two stores the unit price is their count-weighted average.
TEST_F(Receipt, AcceptanceWhereverTheItemLies) {
    struct Case {
        const char* name;
        QStringList rows;  // store:count:price before
        int into;
        const char* cnt;
        const char* price;
        QStringList after;  // store:count/price after
    };
    const Case cases[] = {
        {"no row anywhere", {}, kRawStore, "40", "7", {"6:40.00/7.0000"}},
        {"a row in another store", {"7:10:5"}, kRawStore, "10", "7", {"6:10.00/6.0000", "7:10.00/6.0000"}},
        {"rows in two stores at two prices", {"6:10:4", "7:30:6"}, kRawStore, "40", "7",
         {"6:50.00/6.2500", "7:30.00/6.2500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("delete from stk_stocks.stock where id_ii=5"));
        for (const QString& r : c.rows) {
            const QStringList p = r.split(QLatin1Char(':'));
            setRow(p[0].toInt(), kFilm, p[1], p[2]);
        }
        const qint64 order = newOrder(c.into);
        openLines(order, addLine(order, kFilm, QLatin1String(c.cnt), QLatin1String(c.price)));
        ASSERT_TRUE(accept());
        QStringList after;
        for (int store : {kRawStore, kBlankStore})
            if (row(store, kFilm) != QLatin1String("-")) after << QStringLiteral("%1:%2").arg(store).arg(row(store, kFilm));
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(costPrice(kFilm), c.after.first().section(QLatin1Char('/'), 1));
        EXPECT_EQ(scalar(kBooksDisagree), QString());
    }
}

// A line from a purchase line marks it received and its purchase request "Готово" (at its first
// accepted line); a hand-typed line sends nothing about purchases.
TEST_F(Receipt, PurchaseLineAndRequestFollowTheAcceptance) {
    // Demo purchase request 2 (in purchase) has lines 2 and 3 waiting for delivery.
    const qint64 order = newOrder();
    const qint64 fromPurchase = addLine(order, 8, QStringLiteral("60"), QStringLiteral("615"), 2);
    exec(QStringLiteral("update stk_purchase.purchase_spec set state=2 where id=2"));
    const qint64 byHand = addLine(order, 9, QStringLiteral("5"), QStringLiteral("650"));
    openLines(order, byHand);
    clearSent();
    ASSERT_TRUE(accept());
    for (const QString& s : sent()) EXPECT_FALSE(s.contains(QLatin1String("stk_purchase"))) << s.toStdString();
    ASSERT_TRUE(lines.spec_in.locate(QStringLiteral("id"), QString::number(fromPurchase)));
    clearSent();
    ASSERT_TRUE(accept());
    EXPECT_TRUE(sent().contains(QStringLiteral("UPDATE stk_purchase.purchase_spec SET accept=true WHERE id=2")));
    EXPECT_TRUE(sent().contains(QStringLiteral("UPDATE stk_purchase.purchase_doc SET state=2 WHERE id=2")));
    EXPECT_EQ(scalar(QStringLiteral("select accept::text || '/' || state from stk_purchase.purchase_spec where id=2")),
              QStringLiteral("true/2"));
    EXPECT_EQ(scalar(QStringLiteral("select state from stk_purchase.purchase_doc where id=2")), QStringLiteral("2"));
    // Its other line is still on its way.
    EXPECT_EQ(scalar(QStringLiteral("select accept::text || '/' || state from stk_purchase.purchase_spec where id=3")),
              QStringLiteral("false/1"));
}

// When nothing would be on hand with the line (empty stores, a line of nothing), no average price
// exists: the user is told and nothing is sent. (Stock below zero, the other way to get there, the
// database refuses.)
TEST_F(Receipt, NoAveragePriceWhenNothingWouldBeOnHand) {
    exec(QStringLiteral("delete from stk_stocks.stock where id_ii=5"));
    setRow(kRawStore, kFilm, QStringLiteral("0"), QStringLiteral("5"));
    const qint64 order = newOrder();
    openLines(order, addLine(order, kFilm, QStringLiteral("0"), QStringLiteral("7")));
    ui.expectError(QStringLiteral("Средняя цена не определена: на складах вместе с принимаемым количеством 0. "
                                  "Строка не принята."));
    clearSent();
    ASSERT_TRUE(accept());
    for (const QString& s : sent()) EXPECT_TRUE(s.startsWith(QLatin1String("select"))) << s.toStdString();
    EXPECT_EQ(row(kRawStore, kFilm), QStringLiteral("0.00/5.0000"));
    EXPECT_EQ(scalar(QStringLiteral("select accept::text from stk_stocks.spec_in where id_stock_in=") + QString::number(order)),
              QStringLiteral("false"));
}

// Deleting a line taken from a purchase line offers the purchase line again; an accepted line
// cannot be deleted, nor an order that has one.
TEST_F(Receipt, DeletingLinesAndOrders) {
    const qint64 order = newOrder();
    openLines(order);
    TForm65& picker = forms.get<TForm65>();
    ui.onShow<TForm65>([&](TForm65& w) {
        ASSERT_TRUE(w.purchase_spec.locate(QStringLiteral("id"), QStringLiteral("2")));
        w.selection = {w.purchase_spec.recNo()};
        ASSERT_TRUE(run([&] { w.onChoose(); }));
    });
    ASSERT_TRUE(run([&] { lines.onPurchaseLines(); }));
    picker.purchase_spec.open();
    EXPECT_FALSE(picker.purchase_spec.locate(QStringLiteral("id"), QStringLiteral("2")));
    ASSERT_EQ(lines.spec_in.recordCount(), 1);

    ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
    clearSent();
    ASSERT_TRUE(run([&] { lines.onDelete(); }));
    const QString deleted = sent().last();
    EXPECT_TRUE(sent().contains(QStringLiteral("UPDATE stk_purchase.purchase_spec SET state=1 WHERE id=2")));
    EXPECT_TRUE(deleted.startsWith(QLatin1String("delete from stk_stocks.spec_in where id="))) << deleted.toStdString();
    EXPECT_TRUE(lines.spec_in.isEmpty());
    picker.purchase_spec.refresh();
    EXPECT_TRUE(picker.purchase_spec.locate(QStringLiteral("id"), QStringLiteral("2")));

    // An empty order's lines window: "Удалить" and the double click do nothing.
    clearSent();
    ASSERT_TRUE(run([&] { lines.onDelete(); lines.onAccept(); }));
    EXPECT_TRUE(sent().isEmpty());

    // An accepted line holds its order.
    const qint64 line = addLine(order, kFilm, QStringLiteral("1"), QStringLiteral("210"));
    openLines(order, line);
    ASSERT_TRUE(accept());
    ui.expectError(QStringLiteral("Невозможно удалить принятую строку спецификации!"));
    ASSERT_TRUE(run([&] { lines.onDelete(); }));
    dm.stock_in.refresh();
    ASSERT_TRUE(dm.stock_in.locate(QStringLiteral("id"), QString::number(order)));
    ui.expectError(QStringLiteral("У ордера есть принятые строки спецификации!\nУдаление невозможно."));
    ASSERT_TRUE(run([&] { orders.onDelete(); }));
    EXPECT_EQ(count(QStringLiteral("stk_stocks.spec_in where id=") + QString::number(line)), 1);

    // An order without accepted lines goes with its lines.
    const qint64 other = newOrder();
    addLine(other, kFilm, QStringLiteral("1"), QStringLiteral("210"));
    dm.stock_in.refresh();
    ASSERT_TRUE(dm.stock_in.locate(QStringLiteral("id"), QString::number(other)));
    ui.expectQuestion(QStringLiteral("Удалить ордер (будут удалены все строки спецификации)?"), QStringLiteral("Удаление"),
                      Icon::Question, true);
    ASSERT_TRUE(run([&] { orders.onDelete(); }));
    EXPECT_EQ(count(QStringLiteral("stk_stocks.stock_in where id=") + QString::number(other)), 0);
    EXPECT_EQ(count(QStringLiteral("stk_stocks.spec_in where id_stock_in=") + QString::number(other)), 0);
}

// Two purchase lines chosen at once become two receipt lines, in the order they were chosen.
TEST_F(Receipt, PurchaseLinesBecomeReceiptLines) {
    const qint64 order = newOrder();
    openLines(order);
    ui.onShow<TForm65>([&](TForm65& picker) {
        ASSERT_TRUE(picker.purchase_spec.locate(QStringLiteral("id"), QStringLiteral("5")));
        const int tube = picker.purchase_spec.recNo();
        ASSERT_TRUE(picker.purchase_spec.locate(QStringLiteral("id"), QStringLiteral("3")));
        const int red = picker.purchase_spec.recNo();
        picker.selection = {tube, red};
        clearSent();
        ASSERT_TRUE(run([&] { picker.onChoose(); }));
    });
    ASSERT_TRUE(run([&] { lines.onPurchaseLines(); }));
    const QString o = QString::number(order);
    EXPECT_EQ(statements(sent()), statements(QStringList{
                          QStringLiteral("select ps.state from stk_purchase.purchase_spec ps where ps.id=5 for update"),
                          QStringLiteral("INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price, "
                                         "id_purchase_spec) VALUES(3, %1, 2, 300, 80.0000, 5)").arg(o),
                          QStringLiteral("UPDATE stk_purchase.purchase_spec SET state=2 WHERE id=5"),
                          QStringLiteral("select ps.state from stk_purchase.purchase_spec ps where ps.id=3 for update"),
                          QStringLiteral("INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price, "
                                         "id_purchase_spec) VALUES(9, %1, 1, 40, 655.0000, 3)").arg(o),
                          QStringLiteral("UPDATE stk_purchase.purchase_spec SET state=2 WHERE id=3"),
                      }));
    EXPECT_EQ(lines.spec_in.recordCount(), 2);
    // Nothing chosen: nothing happens.
    ui.onShow<TForm65>([&](TForm65& picker) {
        picker.selection.clear();
        clearSent();
        ASSERT_TRUE(run([&] { picker.onChoose(); }));
        EXPECT_TRUE(sent().isEmpty());
    });
    ASSERT_TRUE(run([&] { lines.onPurchaseLines(); }));
}

// A hand-typed line: every box required, quantity and price numbers, the quantity above 0.
TEST_F(Receipt, HandTypedLine) {
    const qint64 order = newOrder();
    openLines(order);
    TForm40& card = forms.get<TForm40>();
    card.prepareNew(order);
    EXPECT_EQ(card.groupCaption, QStringLiteral("Приходный ордер № ") + QString::number(order));
    // The catalogue chooses in mode 4 over its own list and gets its commands and list back.
    ui.onShow<TForm3>([this](TForm3& catalogue) {
        EXPECT_EQ(catalogue.Tag, 4);
        EXPECT_FALSE(catalogue.addVisible);
        EXPECT_EQ(catalogue.editCaption, QStringLiteral("Выбрать"));
        catalogue.list().open();
        // Blanks are not offered.
        EXPECT_FALSE(catalogue.list().locate(QStringLiteral("id"), QStringLiteral("11")));
        ASSERT_TRUE(catalogue.list().locate(QStringLiteral("id"), QStringLiteral("3")));
        EXPECT_TRUE(run([&] { catalogue.onEdit(); }));
    });
    const QString sharedText = dm.inventory_items.sql();
    ASSERT_TRUE(run([&] { card.onChooseItem(); }));
    EXPECT_EQ(card.item, QStringLiteral("Труба профильная 20×20×1,5"));
    EXPECT_EQ(card.unit, QStringLiteral("м"));
    EXPECT_EQ(dm.inventory_items.sql(), sharedText);
    EXPECT_FALSE(dm.inventory_items.active());
    EXPECT_TRUE(forms.get<TForm3>().addVisible);

    struct Typed {
        const char* quantity;
        const char* price;
        const char* error;
        TForm40::Box focus;
    };
    const Typed refused[] = {
        {"", "80", "Все поля должны быть заполнены!", TForm40::Box::Quantity},
        {"12", " ", "Все поля должны быть заполнены!", TForm40::Box::Price},
        {",", "80", "В поле \"Количество:\" должно быть число, а введено \",\".", TForm40::Box::Quantity},
        {"0", "80", "В поле \"Количество:\" должно быть число больше 0, а введено \"0\".", TForm40::Box::Quantity},
        {"12", "8,0,0", "В поле \"Цена:\" должно быть число, а введено \"8,0,0\".", TForm40::Box::Price},
    };
    for (const Typed& t : refused) {
        SCOPED_TRACE(t.error);
        card.quantity = QString::fromUtf8(t.quantity);
        card.price = QString::fromUtf8(t.price);
        ui.expectError(QString::fromUtf8(t.error));
        clearSent();
        ASSERT_TRUE(run([&] { card.onSave(); }));
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(card.focus, t.focus);
    }
    card.quantity = QStringLiteral(" 12,5 ");
    card.price = QStringLiteral("80.5");
    clearSent();
    ASSERT_TRUE(run([&] { card.onSave(); }));
    EXPECT_EQ(statements(sent()), statements(QStringList{QStringLiteral("INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, "
                                                 "price) VALUES(3, %1, 2, 12.5, 80.5)").arg(order)}));
    EXPECT_EQ(lines.spec_in.recordCount(), 1);
    EXPECT_TRUE(card.takeCloseRequest());
    card.onClosed();
    EXPECT_TRUE(card.unit.isEmpty());
}

// The order card: the supplier chosen among those with purchase requests, the store required, the
// document number quoted when added and unquoted when changed.
TEST_F(Receipt, OrderCard) {
    dm.stock_in.open();
    TForm39& card = forms.get<TForm39>();
    card.prepareNew();
    card.department.open();
    EXPECT_EQ(card.department.recordCount(), 1);  // the raw-material store only
    card.date = QDate(2031, 3, 4);
    ui.expectError(QStringLiteral("Все поля должны быть заполнены!"));
    ASSERT_TRUE(run([&] { card.onSave(); }));
    EXPECT_EQ(card.focus, TForm39::Box::Supplier);
    ui.onShow<TForm34>([this](TForm34& list) {
        EXPECT_EQ(list.Tag, 39);
        EXPECT_TRUE(list.requestsOnly);
        EXPECT_FALSE(list.list().locate(QStringLiteral("id"), QStringLiteral("1")));  // no purchase request
        ASSERT_TRUE(list.list().locate(QStringLiteral("id"), QStringLiteral("8")));
        EXPECT_TRUE(run([&] { list.onEdit(); }));
    });
    ASSERT_TRUE(run([&] { card.onChooseSupplier(); }));
    EXPECT_EQ(card.supplierId, 8);
    EXPECT_EQ(card.supplier, QStringLiteral("ООО «ТрубПрофиль»"));
    EXPECT_FALSE(dm.jur_person.active());
    ui.expectError(QStringLiteral("Все поля должны быть заполнены!"));
    ASSERT_TRUE(run([&] { card.onSave(); }));
    EXPECT_EQ(card.focus, TForm39::Box::Store);
    card.store = kRawStore;
    card.document = QStringLiteral("12a");
    ui.expectError(QStringLiteral("В поле \"Сопроводит. док-т:\" должны быть только цифры, а введено \"12a\"."));
    ASSERT_TRUE(run([&] { card.onSave(); }));
    card.document = QString();
    clearSent();
    ASSERT_TRUE(run([&] { card.onSave(); }));
    EXPECT_EQ(statements(sent()), statements(QStringList{QStringLiteral("INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, "
                                                 "id_department)VALUES('04.03.2031', '0', 8, 6)")}));
    ASSERT_TRUE(dm.stock_in.locate(QStringLiteral("id_jur_pers"), QStringLiteral("8")));

    card.prepareChange(dm.stock_in);
    EXPECT_EQ(card.store, kRawStore);
    EXPECT_EQ(card.document, QStringLiteral("0"));
    // A changed number keeps its leading zeros, as a new one does.
    card.document = QStringLiteral("004513");
    clearSent();
    ASSERT_TRUE(run([&] { card.onSave(); }));
    EXPECT_EQ(statements(sent()), statements(QStringList{QStringLiteral("UPDATE stk_stocks.stock_in SET id_jur_pers=8, id_accomp_doc='004513', "
                                                 "date_in='04.03.2031', id_department=6 where id=%1")
                                      .arg(card.orderId)}));
    EXPECT_EQ(scalar(QStringLiteral("select id_accomp_doc from stk_stocks.stock_in where id=%1").arg(card.orderId)),
              QStringLiteral("004513"));
}

// The title sort rule: date and number toggle, the other columns always ascending then newest.
TEST_F(Receipt, OrderListTitleSort) {
    struct Click {
        const char* before;
        const char* field;
        const char* after;
    };
    const Click clicks[] = {
        {"date_in DESC", "date_in", "date_in, id ASC"},
        {"date_in, id ASC", "date_in", "date_in DESC, id ASC"},
        {"id DESC", "id", "id ASC"},
        {"id ASC", "id", "id DESC"},
        {"date_in DESC", "id_accomp_doc", "id_accomp_doc  ASC, date_in DESC"},
        {"jp_caption, date_in DESC", "jp_caption", "jp_caption ASC, date_in DESC"},
        {"jp_caption ASC, date_in DESC", "jp_caption", "jp_caption ASC, date_in DESC"},
        {"id ASC", "dep_caption", "dep_caption, date_in DESC"},
    };
    for (const Click& c : clicks)
        EXPECT_EQ(TForm37::sortAfterClick(QString::fromUtf8(c.before), QString::fromUtf8(c.field)), QString::fromUtf8(c.after))
            << c.before << " + " << c.field;
    // Sorting by contractor twice orders the rows the same way.
    dm.stock_in.open();
    EXPECT_TRUE(run([&] { orders.onTitleClick(QStringLiteral("jp_caption")); }));
    QStringList first;
    for (dm.stock_in.first(); !dm.stock_in.eof(); dm.stock_in.next()) first << dm.stock_in.text(QStringLiteral("id"));
    EXPECT_TRUE(run([&] { orders.onTitleClick(QStringLiteral("jp_caption")); }));
    QStringList second;
    for (dm.stock_in.first(); !dm.stock_in.eof(); dm.stock_in.next()) second << dm.stock_in.text(QStringLiteral("id"));
    EXPECT_EQ(first, second);
}

// The stock list never shows a row with nothing on hand and nothing reserved, also after an
// acceptance has read it again; the filter is gone for the other windows once it closes.
TEST_F(Receipt, StockListShowsWhatIsOnHandOrReserved) {
    exec(QStringLiteral("update stk_stocks.stock set count=0, reserve=0 where id_ii=5"));
    TForm36& store = forms.get<TForm36>();
    const qint64 order = newOrder();
    const qint64 line = addLine(order, kSheet, QStringLiteral("1"), QStringLiteral("92"));
    ui.onShow<TForm36>([&](TForm36& s) {
        EXPECT_EQ(s.list().sort(), QStringLiteral("ii_caption ASC"));
        EXPECT_FALSE(s.list().locate(QStringLiteral("id_ii"), QStringLiteral("5")));
        openLines(order, line);
        ASSERT_TRUE(accept());
        EXPECT_FALSE(s.list().locate(QStringLiteral("id_ii"), QStringLiteral("5")));
        EXPECT_TRUE(s.list().locate(QStringLiteral("id_ii"), QStringLiteral("2")));
    });
    store.showFromMenu();
    EXPECT_FALSE(dm.stock.active());
    EXPECT_FALSE(dm.stock.filtered());
}

// Two storekeepers double-click the same line at the same moment: the quantity enters stock once.
TEST_F(Receipt, TwoWorkstationsAcceptALineOnce) {
    exec(QStringLiteral("delete from stk_stocks.stock where id_ii=5"));
    setRow(kRawStore, kFilm, QStringLiteral("10"), QStringLiteral("5"));
    const qint64 order = newOrder();
    const qint64 line = addLine(order, kFilm, QStringLiteral("10"), QStringLiteral("7"));
    openLines(order, line);

    Workstation ws2(db);
    TForm38& lines2 = ws2.forms.get<TForm38>();
    ws2.dm.stock_in.open();
    ASSERT_TRUE(ws2.dm.stock_in.locate(QStringLiteral("id"), QString::number(order)));
    lines2.spec_in.setParam(QStringLiteral("id_stock_in"), order);
    lines2.spec_in.open();
    ws2.ui.expectError(QStringLiteral("Строка спецификации уже принята на другом рабочем месте."));

    // The first acceptance holds its locks until it ends; the second waits for them.
    EXPECT_TRUE(interleave([&] { lines.onAccept(); }, [&] { ws2.forms.run([&] { lines2.onAccept(); }); }))
        << "the second acceptance did not wait for the first";

    EXPECT_EQ(row(kRawStore, kFilm), QStringLiteral("20.00/6.0000"));
    EXPECT_EQ(lines2.spec_in.text(QStringLiteral("plus")), QStringLiteral("ok"));
    EXPECT_EQ(scalar(kBooksDisagree), QString());
}

}  // namespace
