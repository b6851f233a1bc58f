/*
 * Tests the stock-transfer window against a test database. TransferFixture inserts a stock row,
 * opens the finished-goods store's list on that row and prepares the transfer window from it, and
 * reads back any row's count, reserve and price as one string. Each test first deletes the shelf's
 * rows so the inserts start from a known state. It then drives the window's handlers and compares
 * the statements sent, the error shown, the box given focus and the resulting rows. TwoTransfers
 * runs two workstations against one row to show that the save's row locks let the free balance
 * move only once.
 */
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "shipping/finished_store.h"
#include "shipping/movement_log.h"
#include "shipping/transfer.h"
#include "stock/raw_store.h"
#include "shipping/test_support.h"
#include "test_db.h"

namespace {

// Demo plant: finished-goods store 8, blanks store 7, raw-material store 6; shelf 15 in RAL 5005
// (8) and RAL 9016 (6); sheet steel 1 in the raw-material store.
constexpr int kStore = 8, kBlanks = 7, kRaw = 6;
// kShelf is the id_ii of the item, as in the id_ii=15 of the expected SQL, and kBlue and kWhite
// are the id_ral values written with each row.
constexpr int kShelf = 15, kBlue = 8, kWhite = 6;

// Holds references only, so it must not outlive the ShippingDb and Forms it is built with.
class TransferFixture {
public:
    TransferFixture(ShippingDb& t, Forms& forms) : t_(t), forms_(forms) {}

    // Inserts one row with fixed prices (price 400.5, 380, 20 and 0.5 in the other price columns)
    // and returns the new id as text; count and reserve are pasted into the SQL exactly as given.
    QString row(int store, int item, int colour, const QString& count, const QString& reserve) {
        return t_.scalar(QStringLiteral("insert into stk_stocks.stock(id_stock, id_ii, id_ral, count, reserve, price, "
                                        "gds_price, job_price, ral_price) values (%1, %2, %3, %4, %5, 400.5, 380, 20, 0.5) "
                                        "returning id")
                             .arg(store).arg(item).arg(colour).arg(count, reserve));
    }
    // The transfer window as the finished-goods store's "Перемещение" prepares it for a row.
    TForm73& prepare(const QString& source) {
        // Closing and reopening re-reads the list so the row just inserted is there to locate;
        // EXPECT is used because gtest's ASSERT only works in functions returning void.
        TForm50& store = forms_.get<TForm50>();
        store.stock.close();
        store.stock.open();
        EXPECT_TRUE(store.stock.locate(QStringLiteral("id"), source));
        TForm73& w = forms_.get<TForm73>();
        // Mode 50 is what the window later reports as Tag; the store's list, positioned on the
        // source row, becomes the window's source.
        w.prepare(50, store.stock);
        w.onShow();
        return w;
    }
    // Rounds count, reserve and price to two places and joins them with slashes, e.g. 20 on hand,
    // 5 reserved at 400.5 gives "20.00/5.00/400.50".
    QString state(int store, int item, int colour) {
        return t_.stockRow(QStringLiteral("count::numeric(10,2) || '/' || reserve::numeric(10,2) || '/' || price::numeric(10,2)"),
                           store, item, colour);
    }

private:
    ShippingDb& t_;
    Forms& forms_;
};

// The base ShippingDb is built before members, so fx's references to *this and forms are valid
// when it is initialised.
class Transfer : public ShippingDb {
protected:
    TransferFixture fx{*this, forms};
    // run reports whether the handler completed; a save that shows a validation error still
    // completes, which is why tests assert it after expectError.
    bool save(TForm73& w) { return run([&] { w.onSave(); }); }
};

// 20 on hand, 5 reserved: 10 go to a warehouse without the item, which gets a row with the source's
// prices and colour and no reserve; 16 would be more than is free.
TEST_F(Transfer, WorkedExample) {
    // With every row of the shelf gone, the blanks store lacks the item, so this save must insert
    // the target row rather than update one.
    exec(QStringLiteral("delete from stk_stocks.stock where id_ii=%1").arg(kShelf));
    const QString source = fx.row(kStore, kShelf, kBlue, QStringLiteral("20"), QStringLiteral("5"));
    TForm73& w = fx.prepare(source);
    EXPECT_EQ(w.Tag, 50);
    EXPECT_EQ(w.groupCaption, QStringLiteral("Полка стеллажная ПС-800"));
    EXPECT_EQ(w.sourceWarehouse, QStringLiteral("Склад готовой продукции"));
    // The free balance is count minus reserve, 20 − 5 = 15, and the quantity box starts at that
    // whole free balance.
    EXPECT_EQ(w.sourceBalance, QStringLiteral("15"));
    EXPECT_EQ(w.quantity, QStringLiteral("15"));
    EXPECT_FALSE(w.target);
    // From the finished-goods store only warehouse types 0 and 1 are offered; the loop confirms no
    // type-2 warehouse passes the filter.
    EXPECT_EQ(w.Stock.filter(), QStringLiteral("type =1 OR type =0"));
    for (w.Stock.first(); !w.Stock.eof(); w.Stock.next()) EXPECT_NE(w.Stock.asInt(QStringLiteral("type")), 2);

    w.target = kBlanks;
    EXPECT_TRUE(run([&] { w.onTargetCloseUp(); }));
    // A warehouse with no row of this item and colour shows an empty balance, not 0.
    EXPECT_EQ(w.targetBalance, QString());
    w.quantity = QStringLiteral("16");
    ui.expectError(kNotEnoughToTransfer);
    clearSent();
    ASSERT_TRUE(save(w));
    // 16 is more than the free 15; the check runs after the save has taken its two locks, so only
    // those statements are sent and nothing is written.
    EXPECT_EQ(sent().size(), 2) << "the locks only";
    EXPECT_EQ(w.focus, TForm73::Box::Quantity);

    w.quantity = QStringLiteral("10");
    clearSent();
    ASSERT_TRUE(save(w));
    // The item row is locked first, then the source and any target row of the same item and colour
    // in id order; the source loses 10 with its reserve kept, and the target row is inserted with
    // the source's prices and colour and reserve 0.
    EXPECT_EQ(sent(), (QStringList{
                          QStringLiteral("select id from cmn_inventory_items.inventory_items where id=15 for no key update"),
                          QStringLiteral("select id, count-reserve as balance from stk_stocks.stock where id=%1 or "
                                         "(id_ii=15 and id_stock=7 and id_ral=8) order by id for update")
                              .arg(source),
                          QStringLiteral("UPDATE stk_stocks.stock SET count=count-10 WHERE id=") + source,
                          QStringLiteral("INSERT INTO stk_stocks.stock(id_stock, id_ii, count, price, reserve, gds_price, "
                                         "job_price, ral_price, id_ral) VALUES(7, 15, 10, 400.5, 0, 380.0000, 20.0000, "
                                         "0.5000, 8)"),
                      }));
    // Source 20 − 10 = 10 on hand with the reserve of 5 kept; target 10 on hand, 0 reserved, same
    // price.
    EXPECT_EQ(fx.state(kStore, kShelf, kBlue), QStringLiteral("10.00/5.00/400.50"));
    EXPECT_EQ(fx.state(kBlanks, kShelf, kBlue), QStringLiteral("10.00/0.00/400.50"));
    // The source list is read again on the same row.
    EXPECT_EQ(forms.get<TForm50>().stock.text(QStringLiteral("id")), source);
    // After the save the store's list shows 10 − 5 = 5 free.
    EXPECT_EQ(forms.get<TForm50>().stock.text(QStringLiteral("balance")), QStringLiteral("5"));
    // The movement log has both changes.
    EXPECT_EQ(count(QStringLiteral("stk_stocks.stk_move where id_ii=15 and ((id_stock=8 and cnt=-10) or (id_stock=7 and "
                                   "cnt=10))")),
              2);
}

// Each case starts from 20 on hand, 5 reserved, in the finished-goods store; the blanks store has
// 3 of the same shelf in another colour.
TEST_F(Transfer, Cases) {
    // source, sameColourTarget and otherColour are the state() strings expected after the save; an
    // empty message means the save must show no error.
    struct Case {
        QString what;
        std::optional<qint64> target;
        QString quantity, message, source, sameColourTarget, otherColour;
    };
    const QString otherMessage =
        QStringLiteral("В поле \"Кол-во для перемещения\" должно быть число больше 0, а введено \"%1\".");
    // Moving exactly the free 15 leaves 5/5; "7,5" into the source's own warehouse changes nothing
    // and shows no error; no target or a blank quantity gives the all-fields message, 0 the
    // greater-than-zero message, and "1,2," the not-a-number message.
    const Case cases[] = {
        {QStringLiteral("exactly the free balance"), kBlanks, QStringLiteral("15"), QString(),
         QStringLiteral("5.00/5.00/400.50"), QStringLiteral("15.00/0.00/400.50"), QStringLiteral("3.00/0.00/400.50")},
        {QStringLiteral("to the same warehouse"), kStore, QStringLiteral("7,5"), QString(),
         QStringLiteral("20.00/5.00/400.50"), QStringLiteral("-"), QStringLiteral("3.00/0.00/400.50")},
        {QStringLiteral("no target"), std::nullopt, QStringLiteral("5"), kAllFieldsRequired,
         QStringLiteral("20.00/5.00/400.50"), QStringLiteral("-"), QStringLiteral("3.00/0.00/400.50")},
        {QStringLiteral("nothing"), kBlanks, QStringLiteral("0"), otherMessage.arg(QStringLiteral("0")),
         QStringLiteral("20.00/5.00/400.50"), QStringLiteral("-"), QStringLiteral("3.00/0.00/400.50")},
        {QStringLiteral("not a number"), kBlanks, QStringLiteral("1,2,"),
         QStringLiteral("В поле \"Кол-во для перемещения\" должно быть число, а введено \"1,2,\"."),
         QStringLiteral("20.00/5.00/400.50"), QStringLiteral("-"), QStringLiteral("3.00/0.00/400.50")},
        {QStringLiteral("empty"), kBlanks, QStringLiteral(" "), kAllFieldsRequired, QStringLiteral("20.00/5.00/400.50"),
         QStringLiteral("-"), QStringLiteral("3.00/0.00/400.50")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what.toStdString());
        // The rows are reset on every pass so each case starts from 20/5 in the store and a white
        // row of 3 in blanks.
        exec(QStringLiteral("delete from stk_stocks.stock where id_ii=%1").arg(kShelf));
        const QString source = fx.row(kStore, kShelf, kBlue, QStringLiteral("20"), QStringLiteral("5"));
        fx.row(kBlanks, kShelf, kWhite, QStringLiteral("3"), QStringLiteral("0"));
        TForm73& w = fx.prepare(source);
        w.target = c.target;
        EXPECT_TRUE(run([&] { w.onTargetCloseUp(); }));
        w.quantity = c.quantity;
        if (!c.message.isEmpty()) ui.expectError(c.message);
        clearSent();
        ASSERT_TRUE(save(w));
        if (!c.message.isEmpty()) {
            // Invalid input is refused before any statement is sent, unlike the over-balance case,
            // which takes its locks first.
            EXPECT_TRUE(sent().isEmpty());
            // The focus goes to the target box when no target is chosen, otherwise to the quantity
            // box.
            EXPECT_EQ(w.focus, c.target ? TForm73::Box::Quantity : TForm73::Box::Target);
        }
        EXPECT_EQ(fx.state(kStore, kShelf, kBlue), c.source);
        // When the target is the source's own warehouse, the same-colour row there is the source
        // row, already checked above.
        if (c.target != kStore) {
            EXPECT_EQ(fx.state(kBlanks, kShelf, kBlue), c.sameColourTarget);
        }
        EXPECT_EQ(fx.state(kBlanks, kShelf, kWhite), c.otherColour) << "another colour is never the target";
        ui.verify();
    }
}

// A target that has the item in the same colour only grows, by warehouse, item and colour.
TEST_F(Transfer, ExistingTargetRowOfTheColourGrows) {
    exec(QStringLiteral("delete from stk_stocks.stock where id_ii=%1").arg(kShelf));
    const QString source = fx.row(kStore, kShelf, kBlue, QStringLiteral("20"), QStringLiteral("0"));
    fx.row(kBlanks, kShelf, kBlue, QStringLiteral("2"), QStringLiteral("1"));
    fx.row(kBlanks, kShelf, kWhite, QStringLiteral("3"), QStringLiteral("0"));
    TForm73& w = fx.prepare(source);
    w.target = kBlanks;
    EXPECT_TRUE(run([&] { w.onTargetCloseUp(); }));
    // The blanks store holds 2 blue with 1 reserved, so its balance shows 2 − 1 = 1.
    EXPECT_EQ(w.targetBalance, QStringLiteral("1"));
    w.quantity = QStringLiteral("4");
    clearSent();
    ASSERT_TRUE(save(w));
    // An existing row is grown by an update keyed on warehouse, item and colour rather than by id;
    // 2 + 4 = 6 with the reserve of 1 kept.
    EXPECT_EQ(sent().last(), QStringLiteral("UPDATE stk_stocks.stock SET count=count+4 WHERE id_stock=7 AND id_ii=15 AND "
                                            "id_ral=8"));
    EXPECT_EQ(fx.state(kBlanks, kShelf, kBlue), QStringLiteral("6.00/1.00/400.50"));
    EXPECT_EQ(fx.state(kBlanks, kShelf, kWhite), QStringLiteral("3.00/0.00/400.50"));
}

// The raw-material store's "Перемещение" opens the window in mode 36 on its current row of the
// shared stock list, with the blanks and raw-material warehouses as targets; the window is tidied
// up after it closes, and the store's list stays on the moved row.
TEST_F(Transfer, FromTheRawMaterialStore) {
    TForm73& w = forms.get<TForm73>();
    // Each onShow handler runs when its window is shown: the store moves to the pipe row and calls
    // its transfer command, whose window is then driven inside the nested handler.
    ui.onShow<TForm36>([&](TForm36& store) {
        DataSet& list = store.list();
        ASSERT_TRUE(list.locate(QStringLiteral("ii_caption"), QStringLiteral("Труба профильная 20×20×1,5")));
        const QString source = list.text(QStringLiteral("id"));
        ui.onShow<TForm73>([&](TForm73& t) {
            EXPECT_EQ(t.Tag, 36);
            // The window's source is the store's own list object, not a copy, so moving it moves
            // the store's row.
            EXPECT_EQ(t.source, &list);
            // From the raw-material store the warehouse types offered are 1 and 2.
            EXPECT_EQ(t.Stock.filter(), QStringLiteral("type =1 OR type =2"));
            EXPECT_EQ(t.sourceWarehouse, QStringLiteral("Склад сырья"));
            t.target = kBlanks;
            EXPECT_TRUE(run([&] { t.onTargetCloseUp(); }));
            t.quantity = QStringLiteral("100");
            EXPECT_TRUE(run([&] { t.onSave(); }));
        });
        EXPECT_TRUE(run([&] { store.onTransfer(); }));
        // Once the window has closed, its warehouse list is closed and its filter removed.
        EXPECT_FALSE(w.Stock.active());
        EXPECT_FALSE(w.Stock.filtered());
        EXPECT_EQ(list.text(QStringLiteral("id")), source);
        // An empty list offers nothing to move.
        list.setFilter(QStringLiteral("id<0"));
        EXPECT_TRUE(run([&] { store.onTransfer(); }));
    });
    forms.get<TForm36>().showFromMenu();
    // section 0 keeps the count before the first slash; the 100 moved appear in the blanks store.
    EXPECT_EQ(fx.state(kRaw, 3, 0).section(QLatin1Char('/'), 0, 0), QStringLiteral("800.00"));
    EXPECT_EQ(fx.state(kBlanks, 3, 0).section(QLatin1Char('/'), 0, 0), QStringLiteral("100.00"));
}

// Two storekeepers move the whole free balance of one row at once: the second waits, then finds
// nothing left.
class TwoTransfers : public TwoWorkstations {
protected:
    TransferFixture fx{*this, forms};
    // Both fixtures use the same database but separate form sets, one per workstation.
    TransferFixture fx2{*this, forms2};
};

// 12 on hand and 2 reserved leave 10 free; both windows are prepared before either saves, so both
// start at 10.
TEST_F(TwoTransfers, TheFreeBalanceIsMovedOnce) {
    exec(QStringLiteral("delete from stk_stocks.stock where id_ii=%1").arg(kShelf));
    const QString source = fx.row(kStore, kShelf, kBlue, QStringLiteral("12"), QStringLiteral("2"));
    TForm73& first = fx.prepare(source);
    TForm73& second = fx2.prepare(source);
    for (TForm73* w : {&first, &second}) {
        w->target = kBlanks;
        EXPECT_TRUE(run([&] { w->onTargetCloseUp(); }));
        w->quantity = QStringLiteral("10");
    }
    ui2.expectError(kNotEnoughToTransfer);
    // The second save waits for the first's lock on the source row, then reads 0 free and reports
    // the shortage.
    interleave([&] { first.onSave(); }, [&] { forms2.run([&] { second.onSave(); }); });
    // Only one move happened: 12 − 10 = 2 left, all of them reserved, and 10 in blanks.
    EXPECT_EQ(fx.state(kStore, kShelf, kBlue), QStringLiteral("2.00/2.00/400.50"));
    EXPECT_EQ(fx.state(kBlanks, kShelf, kBlue), QStringLiteral("10.00/0.00/400.50"));
}

// The movement log: every row until a warehouse is chosen, then that warehouse's rows; "Все"
// shows everything again and unticking brings the warehouse back. Incoming rows light green,
// outgoing light red.
TEST_F(Transfer, MovementLogFilterAndColours) {
    TForm74& log = forms.get<TForm74>();
    const int all = count(QStringLiteral("stk_stocks.stk_move"));
    // Counts come straight from the log table; the demo must have rows both in store 8 and
    // elsewhere, or the filter steps could not tell the two apart.
    const int store8 = count(QStringLiteral("stk_stocks.stk_move where id_stock=8"));
    ASSERT_GT(store8, 0);
    ASSERT_GT(all, store8);
    ui.onShow<TForm74>([&](TForm74& w) {
        EXPECT_TRUE(w.allTicked);
        EXPECT_FALSE(w.warehouseEnabled());
        EXPECT_FALSE(w.warehouse);
        EXPECT_EQ(w.stock.recordCount(), all);
        EXPECT_EQ(w.stocks.recordCount(), 3);
        struct Step {
            bool tick;
            std::optional<qint64> warehouse;
            int rows;
        };
        // Unticking alone still shows all rows, choosing store 8 narrows them, ticking shows all
        // again, and unticking again brings store 8 back without choosing it anew, since the
        // window keeps the warehouse.
        const Step steps[] = {{false, std::nullopt, all}, {false, kStore, store8}, {true, kStore, all}, {false, kStore, store8}};
        for (const Step& s : steps) {
            w.allTicked = s.tick;
            EXPECT_TRUE(run([&] { w.onAllClicked(); }));
            // A warehouse is chosen only while "Все" is unticked and none is kept yet.
            if (s.warehouse && !s.tick && !w.warehouse) {
                w.warehouse = s.warehouse;
                EXPECT_TRUE(run([&] { w.onWarehouseCloseUp(); }));
            }
            EXPECT_EQ(w.stock.recordCount(), s.rows);
            EXPECT_EQ(w.warehouseEnabled(), !s.tick);
        }
        // In time order.
        QString previous;
        for (w.stock.first(); !w.stock.eof(); w.stock.next()) {
            // d_date is compared as text, so the order holds only while its text sorts like the
            // date.
            EXPECT_LE(previous, w.stock.text(QStringLiteral("d_date")));
            previous = w.stock.text(QStringLiteral("d_date"));
            // A positive cnt is labelled incoming; zero and negative counts are labelled outgoing.
            EXPECT_EQ(w.stock.text(QStringLiteral("yesno")),
                      w.stock.asDouble(QStringLiteral("cnt")) > 0 ? QStringLiteral("Приход") : QStringLiteral("Расход"));
        }
    });
    log.showFromMenu();
    // After the window closes, both of its lists are closed.
    EXPECT_FALSE(log.stock.active() || log.stocks.active());
    // The shade follows the same rule from the cnt text: 0.5 is incoming, while 0.0000 and every
    // negative value are outgoing.
    const std::pair<QString, TForm74::Shade> shades[] = {{QStringLiteral("40.0000"), TForm74::Shade::Incoming},
                                                         {QStringLiteral("0.5000"), TForm74::Shade::Incoming},
                                                         {QStringLiteral("0.0000"), TForm74::Shade::Outgoing},
                                                         {QStringLiteral("-0.3000"), TForm74::Shade::Outgoing},
                                                         {QStringLiteral("-12.0000"), TForm74::Shade::Outgoing}};
    for (const auto& [cnt, shade] : shades) EXPECT_EQ(TForm74::shade(cnt), shade) << cnt.toStdString();
}

}  // namespace
