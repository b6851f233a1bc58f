// The material road on the demo plant, window by window: a purchase received into stock, and a
// request line of current production reserved, issued, launched and worked on.
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "refdata/contractor_list.h"
#include "shopfloor/journal.h"
#include "shopfloor/work_record.h"
#include "stock/issue.h"
#include "stock/launch.h"
#include "stock/purchase_line_picker.h"
#include "stock/raw_store.h"
#include "stock/receipt_lines.h"
#include "stock/receipt_order_card.h"
#include "stock/receipt_orders.h"
#include "stock/reserve.h"
#include "stock/stock_checks.h"
#include "test_db.h"

namespace {

// Road adds nothing to DbTest; both tests run on its demo database.
class Road : public DbTest {};

// The storekeeper: a new order from the tube supplier, its purchase line taken, accepted.
TEST_F(Road, PurchaseReceivedIntoStock) {
    TForm36& store = forms.get<TForm36>();
    // Handlers are registered before anything is shown. Each one runs when its window appears and
    // drives the next window, so the whole chain runs inside showFromMenu.
    ui.onShow<TForm36>([&](TForm36& s) { ASSERT_TRUE(s.forms.run([&] { s.onReceive(); })); });
    ui.onShow<TForm37>([&](TForm37& orders) {
        ASSERT_TRUE(orders.forms.run([&] { orders.onAdd(); }));
        // This runs after onAdd returns, so the order saved by the card with document 5531 can be
        // found.
        ASSERT_TRUE(orders.list().locate(QStringLiteral("id_accomp_doc"), QStringLiteral("5531")));
        ASSERT_TRUE(orders.forms.run([&] { orders.onOpenLines(); }));
    });
    ui.onShow<TForm39>([&](TForm39& card) {
        ASSERT_TRUE(card.forms.run([&] { card.onChooseSupplier(); }));
        // Store 6 and document 5531 are the values that the header check in the lines window reads
        // back.
        card.store = 6;
        card.document = QStringLiteral("5531");
        ASSERT_TRUE(card.forms.run([&] { card.onSave(); }));
    });
    ui.onShow<TForm34>([this](TForm34& list) {
        ASSERT_TRUE(list.list().locate(QStringLiteral("id"), QStringLiteral("8")));
        EXPECT_TRUE(run([&] { list.onEdit(); }));
    });
    ui.onShow<TForm38>([&](TForm38& lines) {
        EXPECT_EQ(lines.header(QStringLiteral("id_accomp_doc")), QStringLiteral("5531"));
        ASSERT_TRUE(lines.forms.run([&] { lines.onPurchaseLines(); }));
        // Only the line selected in the picker is taken.
        ASSERT_EQ(lines.spec_in.recordCount(), 1);
        ASSERT_TRUE(lines.forms.run([&] { lines.onAccept(); }));
        EXPECT_EQ(lines.spec_in.text(QStringLiteral("plus")), QStringLiteral("ok"));
    });
    ui.onShow<TForm65>([](TForm65& picker) {
        ASSERT_TRUE(picker.purchase_spec.locate(QStringLiteral("id"), QStringLiteral("5")));
        picker.selection = {picker.purchase_spec.recNo()};
        ASSERT_TRUE(picker.forms.run([&] { picker.onChoose(); }));
    });
    store.showFromMenu();
    // 900 m at 78 and 300 m at 80.
    EXPECT_EQ(scalar(QStringLiteral("select count || '/' || round(price::numeric, 2) from stk_stocks.stock where id_ii=3")),
              QStringLiteral("1200/78.50"));
    EXPECT_EQ(scalar(QStringLiteral("select state || '/' || accept::text from stk_purchase.purchase_spec where id=5")),
              QStringLiteral("2/true"));
    EXPECT_EQ(scalar(QStringLiteral("select state from stk_purchase.purchase_doc where id=3")), QStringLiteral("2"));
    // An empty string means the movement log and the stock rows agree after the receipt.
    EXPECT_EQ(scalar(kBooksDisagree), QString());
}

// The planner and the master: request № 4's 50 galvanised uprights reserved from the blanks store,
// launched from the raw-material store, and their first operation recorded.
TEST_F(Road, RequestLineReservedIssuedLaunchedAndWorkedOn) {
    ui.onShow<TForm48>([&](TForm48& reserve) {
        EXPECT_EQ(reserve.product(), QStringLiteral("Стойка стеллажа оцинкованная СТ-1800Ц"));
        ASSERT_TRUE(reserve.lines().locate(QStringLiteral("id"), QStringLiteral("8")));
        ASSERT_TRUE(reserve.forms.run([&] { reserve.onReserve(); }));
    });
    ui.onShow<TForm72>([](TForm72& issue) {
        // Store row 7 is both located and chosen, and the reserve assertion below reads that
        // store.
        ASSERT_TRUE(issue.Stock.locate(QStringLiteral("id"), QStringLiteral("7")));
        issue.stockChoice = 7;
        ASSERT_TRUE(issue.forms.run([&] { issue.onSave(); }));
    });
    // Opening the reserve for product 19 runs the two handlers above.
    forms.get<TForm48>().showForProduction(19, 0, nullptr);
    EXPECT_EQ(scalar(QStringLiteral("select state || '/' || accept::text from mnf_app.app_spec where id=8")),
              QStringLiteral("1/true"));
    // The reserve equals the line's 50 pieces.
    EXPECT_EQ(scalar(QStringLiteral("select reserve from stk_stocks.stock where id_ii=12 and id_stock=7")).toDouble(), 50);

    ui.onShow<TForm36>([&](TForm36& s) { ASSERT_TRUE(s.forms.run([&] { s.onConsume(); })); });
    ui.onShow<TForm47>([](TForm47& launch) {
        ASSERT_TRUE(launch.list().locate(QStringLiteral("id_app_spec"), QStringLiteral("8")));
        EXPECT_EQ(launch.list().text(QStringLiteral("yesno")), QStringLiteral("Нет"));
        ASSERT_TRUE(launch.forms.run([&] { launch.onShip(); }));
    });
    forms.get<TForm36>().showFromMenu();
    // Launching moves the line to state 2.
    EXPECT_EQ(scalar(QStringLiteral("select state || '/' || gds_price from mnf_app.app_spec where id=8")),
              QStringLiteral("2/10425.0000"));  // 50 x 208.5
    EXPECT_EQ(count(QStringLiteral("mnf_proc_tech.tp_operation where app_spec_id=8")), 3);

    // The line is now offered to the master; 20 pieces of its first operation take 20 blanks.
    TForm45& journal = forms.get<TForm45>();
    // Each of the four shifts gets the parameter before the journal is shown.
    for (int k = 1; k <= 4; ++k) dm.smena(k).setParam(QStringLiteral("OK"), QStringLiteral("ta"));
    journal.onShow();
    TForm11& record = forms.get<TForm11>();
    record.prepareNew(QDate::currentDate());
    record.onShow();
    ASSERT_TRUE(record.products.locate(QStringLiteral("id_ii"), QStringLiteral("19")));
    record.productChoice = 19;
    EXPECT_TRUE(run([&] { record.onProductCloseUp(); }));
    record.lineChoice = 8;
    EXPECT_TRUE(run([&] { record.onLineCloseUp(); }));
    record.takePerson({11, QStringLiteral("Фёдоров Роман Алексеевич")});
    record.quantity = QStringLiteral("20");
    record.hours = QStringLiteral("4");
    ASSERT_TRUE(run([&] { record.onSave(); }));
    // The 20 blanks leave both count and reserve, so the reserve of 50 asserted earlier falls to
    // 30.
    EXPECT_EQ(scalar(QStringLiteral("select count::numeric(12,2) || '/' || reserve::numeric(12,2) from stk_stocks.stock "
                                    "where id_ii=12 and id_stock=7")),
              QStringLiteral("70.00/30.00"));
    // The log still agrees with the stock rows after the work record.
    EXPECT_EQ(scalar(kBooksDisagree), QString());
}

}  // namespace
