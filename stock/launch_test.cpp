#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "stock/demand.h"
#include "stock/launch.h"
#include "stock/stock_checks.h"
#include "test_db.h"

namespace {

// Demo plant: the galvanised upright (item 19, routing 9: Зачистка, Контроль ОТК, Упаковка) is made
// from blank 12 and not painted; the rack upright (16, routing 6) from the same blank, painted.
constexpr int kGalvanised = 19, kUpright = 16, kBlank = 12, kPaint = 7, kBlankStore = 7, kPaintStore = 6;

class Launch : public DbTest {
protected:
    TForm47& window = forms.get<TForm47>();

    // A request line with material (and paint) reserved as the issue window leaves it: state 1,
    // issue lines not yet issued. Returns the line's id.
    QString reserved(int product, int paint, const QString& qty, int state = 1) {
        const QString doc = scalar(QStringLiteral("insert into mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out) "
                                                  "values (1, 23, current_date, current_date) returning id"));
        const QString line =
            scalar(QStringLiteral("insert into mnf_app.app_spec(id_app_doc, id_ii, cnt, id_ral, id_gds, price, cost_price, "
                                  "state, accept) values (%1, %2, %3, %4, %5, 300, 200, %6, true) returning id")
                       .arg(doc).arg(product).arg(qty).arg(paint).arg(kBlank).arg(state));
        exec(QStringLiteral("insert into stk_stocks.spec_out(id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, cnt_gds, "
                            "price, accept) values (0, %1, %2, %3, %4, %5, 208.5, false)")
                 .arg(kBlankStore).arg(kBlank).arg(line, doc, qty));
        if (paint)
            exec(QStringLiteral("insert into stk_stocks.spec_out(id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, "
                                "cnt_gds, price, accept) values (0, %1, %2, %3, %4, 0.5, 540, false)")
                     .arg(kPaintStore).arg(paint).arg(line, doc));
        return line;
    }
    // The shared issue lines as "Расход" opens them, on the line's row of `item`.
    void openOn(const QString& line, int item) {
        DataSet& list = dm.spec_out;
        list.refresh();
        for (list.first(); !list.eof(); list.next())
            if (list.text(QStringLiteral("id_app_spec")) == line && list.asInt(QStringLiteral("ii_id")) == item) return;
        FAIL() << "no issue line of item " << item << " for line " << line.toStdString();
    }
    bool ship() { return run([&] { window.onShip(); }); }
    QString workOrders(const QString& line) {
        return scalar(QStringLiteral("select string_agg(tp_id || ':' || operation_id || ':' || cnt || ':' || orderby, ',' "
                                     "order by tp_id, orderby) from mnf_proc_tech.tp_operation where app_spec_id=") + line);
    }
    QString lineState(const QString& line) {
        return scalar(QStringLiteral("select state || '/' || gds_price from mnf_app.app_spec where id=") + line);
    }
};

// A painted line: one work order per operation, the issue lines issued, state 2 and the cost of
// material and paint; statement by statement.
TEST_F(Launch, PaintedLineStatementByStatement) {
    const QString line = reserved(kUpright, kPaint, QStringLiteral("20"));
    openOn(line, kBlank);
    clearSent();
    ASSERT_TRUE(ship());
    EXPECT_EQ(statements(sent()), statements(QStringList{
                          QStringLiteral("select as1.state from mnf_app.app_spec as1 where as1.id=%1 for update").arg(line),
                          QStringLiteral("INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, "
                                         "cnt, orderby)VALUES(%1, 6, 17, 0, 20, 1)").arg(line),
                          QStringLiteral("INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, "
                                         "cnt, orderby)VALUES(%1, 6, 18, 0, 20, 2)").arg(line),
                          QStringLiteral("INSERT INTO mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, "
                                         "cnt, orderby)VALUES(%1, 6, 19, 0, 20, 3)").arg(line),
                          QStringLiteral("UPDATE stk_stocks.spec_out SET accept=true WHERE id_app_spec=%1").arg(line),
                          QStringLiteral("UPDATE mnf_app.app_spec SET state=2, gds_price=4440 WHERE id=%1").arg(line),
                      }));
    EXPECT_EQ(lineState(line), QStringLiteral("2/4440.0000"));
    EXPECT_EQ(count(QStringLiteral("stk_stocks.spec_out where accept and id_app_spec=") + line), 2);
    // The list shows the line as issued; a second double click does nothing and says nothing.
    EXPECT_EQ(dm.spec_out.text(QStringLiteral("yesno")), QStringLiteral("Да"));
    openOn(line, kBlank);
    clearSent();
    ASSERT_TRUE(ship());
    EXPECT_TRUE(sent().isEmpty());
}

// What the launch does with the line's product and state.
TEST_F(Launch, ProductsAndStates) {
    // A second routing of the galvanised upright: work orders for the operations of both.
    exec(QStringLiteral("insert into mnf_proc_tech.proc_tech(id, s_caption, id_inventory_items, id_gds) values (90, "
                        "'Второй', 19, 12)"));
    exec(QStringLiteral("insert into mnf_operation.operation(id, id_type, id_state, price, id_inventory_items, id_proc_tech, "
                        "orderby) values (90, 7, 0, 1, 19, 90, 1)"));
    struct Case {
        const char* name;
        int product, paint, state;
        int clickedItem;
        const char* error;      // nullptr: launched
        const char* orders;     // work orders after
        const char* lineAfter;  // state/gds_price after
    };
    const Case cases[] = {
        {"two routings, unpainted: the material alone", kGalvanised, 0, 1, kBlank, nullptr,
         "9:28:10:1,9:29:10:2,9:30:10:3,90:90:10:1", "2/2085.0000"},
        {"the paint row double-clicked", kUpright, kPaint, 1, kPaint, nullptr, "6:17:10:1,6:18:10:2,6:19:10:3",
         "2/2355.0000"},
        {"state 0", kUpright, kPaint, 0, kBlank, "Нет операций!", "", "0/0.0000"},
        {"state 2", kUpright, kPaint, 2, kBlank, "Нет операций!", "", "2/0.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString line = reserved(c.product, c.paint, QStringLiteral("10"), c.state);
        openOn(line, c.clickedItem);
        if (c.error) ui.expectError(QString::fromUtf8(c.error));
        ASSERT_TRUE(ship());
        EXPECT_EQ(workOrders(line), QString::fromUtf8(c.orders));
        EXPECT_EQ(lineState(line), QString::fromUtf8(c.lineAfter));
        EXPECT_EQ(count(QStringLiteral("stk_stocks.spec_out where accept and id_app_spec=") + line), c.error ? 0 : (c.paint ? 2 : 1));
    }
}

// A painted line whose paint issue line has no store yet, and auxiliary material, are not launched.
TEST_F(Launch, RefusedBeforeAnythingIsWritten) {
    const QString line = reserved(kUpright, kPaint, QStringLiteral("10"));
    exec(QStringLiteral("update stk_stocks.spec_out set id_stock=0 where id_gds=7 and id_app_spec=") + line);
    openOn(line, kBlank);
    ui.expectError(QStringLiteral("Необходимо указать склад отгрузки для краски!"));
    clearSent();
    ASSERT_TRUE(ship());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(window.ral_stk.active());
    // Stretch film is of the auxiliary kind 7: a double click on its line does nothing.
    exec(QStringLiteral("update stk_stocks.spec_out set id_stock=6, id_gds=5 where id_gds=7 and id_app_spec=") + line);
    openOn(line, 5);
    clearSent();
    ASSERT_TRUE(ship());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(lineState(line), QStringLiteral("1/0.0000"));
}

// Two workstations launch the same line at once: one set of work orders, the second is refused.
TEST_F(Launch, TwoWorkstationsLaunchALineOnce) {
    const QString line = reserved(kGalvanised, 0, QStringLiteral("10"));
    openOn(line, kBlank);
    Workstation ws2(db);
    TForm47& window2 = ws2.forms.get<TForm47>();
    ws2.dm.spec_out.open();
    ASSERT_TRUE(ws2.dm.spec_out.locate(QStringLiteral("id_app_spec"), line));
    ws2.ui.expectError(QStringLiteral("Нет операций!"));

    EXPECT_TRUE(interleave([&] { window.onShip(); }, [&] { ws2.forms.run([&] { window2.onShip(); }); }))
        << "the second launch did not wait for the first";
    EXPECT_EQ(count(QStringLiteral("mnf_proc_tech.tp_operation where app_spec_id=") + line), 3);
    EXPECT_EQ(lineState(line), QStringLiteral("2/2085.0000"));
    EXPECT_EQ(scalar(kBooksDisagree), QString());
}

// The demand summary: a material whose stores hold exactly what the open lines need is left
// uncoloured; the colour follows the whole-number amount to buy.
TEST_F(Launch, DemandSummary) {
    // Request 4 needs 200 brackets' blanks of sheet 1.5 mm: 200 x 0.45 = 90 kg.
    exec(QStringLiteral("update stk_stocks.stock set count=90 where id_ii=2"));
    TForm59& demand = forms.get<TForm59>();
    ui.onShow<TForm59>([](TForm59& w) {
        ASSERT_TRUE(w.gds_needed.locate(QStringLiteral("id_gds"), QStringLiteral("2")));
        EXPECT_EQ(w.gds_needed.asDouble(QStringLiteral("all_gds_need")), 90);
        EXPECT_EQ(w.gds_needed.asDouble(QStringLiteral("gds_stk")), 90);
        EXPECT_EQ(TForm59::buyColour(w.gds_needed.text(QStringLiteral("gds_need"))), 0);
        // Blanks are made, not bought: they are not listed.
        EXPECT_FALSE(w.gds_needed.locate(QStringLiteral("id_gds"), QStringLiteral("12")));
    });
    demand.showFromMenu();
    EXPECT_FALSE(demand.gds_needed.active());
    const std::pair<const char*, int> colours[] = {{"12.0000", 1},  {"0.6", 1},  {"0.5", 0}, {"0.4", 0},
                                                   {"-0.4", 0},     {"-0.6", -1}, {"-1260", -1}, {"", 0}};
    for (const auto& [amount, colour] : colours) EXPECT_EQ(TForm59::buyColour(QString::fromUtf8(amount)), colour) << amount;
}

}  // namespace
