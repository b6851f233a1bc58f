// The ledger finds books that no longer agree with the documents: each case changes the demo
// plant's tables the way a half-applied or doubled command would, and the ledger must name it.
#include <gmock/gmock.h>

#include "ledger.h"
#include "test_db.h"

namespace {

// Each test gets a fresh clone of the demo database, so the cases here start from the same tables.
class LedgerTest : public DbTest {};

TEST_F(LedgerTest, DemoPlantAgreesAndStaysInAgreementWithTransfersTold) {
    // The ledger uses the superuser's connection string, the same one that exec uses to change the
    // tables.
    Ledger ledger(db.adminOdbc());
    // An empty report means that nothing disagrees in the untouched demo data.
    EXPECT_EQ(ledger.report(), "");
    // 5 m of tube moved to the blanks store: both rows change, the log follows; told to the ledger.
    exec(QStringLiteral("update stk_stocks.stock set count=count-5 where id_stock=6 and id_ii=3"));
    // At price 78 this new row agrees; the case in NamesWhatDisagrees that inserts the same row at
    // 80 is named as a different cost.
    exec(QStringLiteral("insert into stk_stocks.stock(id_stock, id_ii, count, price) values (7, 3, 5, 78)"));
    // Without this call the first update alone is named: count 895 against 900 for warehouse 6
    // item 3 colour 0.
    ledger.transferred(6, 7, 3, 0, 5);
    EXPECT_EQ(ledger.report(), "");
}

TEST_F(LedgerTest, NamesWhatDisagrees) {
    // what labels the failure through SCOPED_TRACE, sql is the one change made, and expected is a
    // line the report must contain.
    const struct {
        const char* what;
        const char* sql;
        const char* expected;
    } cases[] = {
        {"a count moved without a document", "update stk_stocks.stock set count=count+1 where id_stock=6 and id_ii=2",
         "warehouse 6 item 2 colour 0: count 1351, documents say 1350"},
        {"a transfer not told", "update stk_stocks.stock set count=count-5 where id_stock=6 and id_ii=3",
         "warehouse 6 item 3 colour 0: count 895, documents say 900"},
        {"a receipt line accepted without its stock",
         "update stk_stocks.spec_in set accept=true where id=6",
         "warehouse 6 item 5 colour 0: count 40, documents say 60"},
        {"a reserve raised without an issue line",
         "update stk_stocks.stock set reserve=reserve+3 where id_stock=6 and id_ii=8",
         "warehouse 6 item 8 colour 0: reserve 3, documents say 0"},
        {"an issue line without its reserve",
         "insert into stk_stocks.spec_out(id_stock_out, id_stock, id_gds, id_app_spec, id_app_doc, cnt_gds) "
         "values (0, 7, 11, 7, 4, 80)",
         "warehouse 7 item 11 colour 0: reserve 0, documents say 80"},
        {"a shipment line shipped without leaving the store", "update stk_stocks.spec_out set so_state=1 where id=15",
         "warehouse 8 item 19 colour 0: count 70, documents say 60"},
        {"a row of the item at another price",
         "insert into stk_stocks.stock(id_stock, id_ii, count, price) values (7, 3, 0, 80)",
         "item 3 colour 0: its stock rows carry different costs"},
        {"the catalogue's cost price left behind", "update cmn_inventory_items.inventory_items set cost_price=1 where id=4",
         "item 4: cost price 1, its stock rows 110"},
        {"a request line received twice",
         "insert into stk_stocks.spec_in(id_stock_in, id_gds, id_msm, cnt_gds, price, accept, id_app_spec) "
         "values (3, 19, 4, 0, 0, true, 6)",
         "request line 6: received 2 times, marked 2"},
        {"a request line launched twice",
         "insert into mnf_proc_tech.tp_operation(app_spec_id, tp_id, operation_id, done, cnt, orderby) "
         "values (4, 7, 20, 0, 500, 1)",
         "request line 4: operation 20 of routing 7 has 2 work orders"},
        {"the shipping ledger moved without a shipment line",
         "update mnf_app.app_spec_ship set shipped=shipped+10 where id=7",
         "request 4 item 19 colour 0: shipping ledger says 10 on shipment lines, the lines hold 0"},
        {"a request line in shipment with nothing on shipment lines", "update mnf_app.app_spec set state=4 where id=5",
         "request 3 item 18 colour 6: lines in state 4 with 0 of 40 on shipment lines"},
        {"a request line shipped with part of its order on no shipment line",
         "update mnf_app.app_spec set state=5 where id=6",
         "request 3 item 19 colour 0: lines in state 5 with 10 of 30 on shipment lines"},
        {"hours lost from the time sheet",
         "update accounts_dep.h_tabel set d1=null, d2=null, d3=null, d4=null, d5=null, d6=null, d7=null, d8=null, "
         "d9=null, d10=null, d11=null, d12=null, d13=null, d14=null, d15=null, d16=null, d17=null, d18=null, d19=null, "
         "d20=null, d21=null, d22=null, d23=null, d24=null, d25=null, d26=null, d27=null, d28=null, d29=null, d30=null, "
         "d31=null where w_id=13 and i_type=0",
         "worker 13 kind 2 day"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own database, so one case's change never shows up in the next case's
        // report.
        TestDb fresh;
        Ledger ledger(fresh.adminOdbc());
        // A separate connection is needed because exec is bound to the fixture's db and not to
        // `fresh`.
        Connection tamper;
        tamper.open(fresh.adminOdbc());
        tamper.execute(QString::fromUtf8(c.sql));
        // A substring match lets a change that also trips other checks pass, as long as the
        // expected line is there.
        EXPECT_THAT(ledger.report(), ::testing::HasSubstr(c.expected));
    }
}

// An average cost may only lie between the costs it averaged.
TEST_F(LedgerTest, AverageCostOutsideWhatWasAveraged) {
    // (40·210 + 20·215) / 60 = 12700 / 60 = 211.666…, between the two costs.
    Ledger ledger(db.adminOdbc());
    // 20 kg of film accepted at 215 over 40 kg at 210 may average to anything from 210 to 215.
    exec(QStringLiteral("update stk_stocks.spec_in set accept=true where id=6"));
    // Price 216 lies above the highest cost averaged, which is 215.
    exec(QStringLiteral("update stk_stocks.stock set count=count+20, price=216 where id_stock=6 and id_ii=5"));
    // The catalogue's cost is moved along with the stock rows, so that price check stays quiet and
    // the report holds only the averaging line.
    exec(QStringLiteral("update cmn_inventory_items.inventory_items set cost_price=216 where id=5"));
    EXPECT_EQ(ledger.report(), "item 5 colour 0: average cost 216 outside 210 .. 215");
    // 211.6666666666667 is 12700 / 60, so both the rows and the catalogue now carry the true
    // average.
    exec(QStringLiteral("update stk_stocks.stock set price=211.6666666666667 where id_stock=6 and id_ii=5"));
    exec(QStringLiteral("update cmn_inventory_items.inventory_items set cost_price=211.6666666666667 where id=5"));
    EXPECT_EQ(ledger.report(), "");
}

}  // namespace
