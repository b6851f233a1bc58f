#pragma once
// Test support of the shipping windows: a demo database whose helpers the row fixtures may call,
// and two workstations on one database, in the manner of the server's own isolation tests: the first
// runs a command up to its commit, the second starts the same kind of command on its own connection
// and must be found waiting for a lock before the first commits; then the first commits and the
// second goes on with what the first left.
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

#include "test_db.h"

class ShippingDb : public DbTest {
public:
    using DbTest::count;
    using DbTest::exec;
    using DbTest::scalar;
};

class TwoWorkstations : public ShippingDb {
protected:
    TDataModule6 dm2;
    ScriptedUi ui2;
    Forms forms2{dm2, ui2};

    TwoWorkstations() { dm2.connect(db.odbc()); }
    ~TwoWorkstations() override { dm2.disconnect(); }

    // `first` runs on this workstation inside an open step; `second` on the other in a thread.
    void interleave(const std::function<void()>& first, const std::function<void()>& second) {
        dm.beginCommand();
        first();
        std::thread other(second);
        bool waiting = false;
        for (int i = 0; i < 200 && !waiting; ++i) {
            waiting = count(QStringLiteral("pg_stat_activity where datname = current_database() and wait_event_type = "
                                           "'Lock'")) > 0;
            if (!waiting) QThread::msleep(25);
        }
        EXPECT_TRUE(waiting) << "the second workstation did not wait for the first";
        dm.endCommand(true);
        other.join();
    }
};
