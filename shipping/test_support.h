#pragma once
// Test support of the shipping windows: a demo database whose helpers the row fixtures may call,
// and two workstations on one database, in the manner of the server's own isolation tests: the first
// runs a command up to its commit, the second starts the same kind of command on its own connection
// and must be found waiting for a lock before the first commits; then the first commits and the
// second goes on with what the first left.
#include <functional>
#include <gtest/gtest.h>

#include "test_db.h"

class ShippingDb : public DbTest {
public:
    using DbTest::count;
    using DbTest::exec;
    using DbTest::scalar;

    // `what` (an expression over its columns) of the stock row of an item in a colour in a store;
    // "-" when there is no such row.
    QString stockRow(const QString& what, int store, int item, int colour) {
        const QString r = scalar(QStringLiteral("select %1 from stk_stocks.stock where id_stock=%2 and id_ii=%3 and id_ral=%4")
                                     .arg(what)
                                     .arg(store)
                                     .arg(item)
                                     .arg(colour));
        return r.isEmpty() ? QStringLiteral("-") : r;
    }
};

class TwoWorkstations : public ShippingDb {
protected:
    Workstation ws2{db};
    ScriptedUi& ui2 = ws2.ui;
    Forms& forms2 = ws2.forms;

    // `first` runs on this workstation up to its commit; `second` on the other in a thread.
    void interleave(const std::function<void()>& first, const std::function<void()>& second) {
        EXPECT_TRUE(DbTest::interleave(first, second)) << "the second workstation did not wait for the first";
    }
};
