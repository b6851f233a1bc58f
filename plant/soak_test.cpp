// A short soak: eight workstations on the demo plant for a few rounds; the books agree afterwards
// and every check between, nothing went in twice, and no workstation met a database error.
#include <gtest/gtest.h>

#include "plant/soak.h"
#include "test_db.h"

namespace {

TEST(Soak, EightWorkstationsKeepTheBooks) {
    TestDb db;
    prepareSoak(db.adminOdbc());
    SoakOptions o;
    o.odbc = db.odbc();
    o.adminOdbc = db.adminOdbc();
    o.rounds = 12;
    o.checkEvery = 4;
    o.seed = 20240611;
    const SoakResult r = runSoak(o);
    EXPECT_EQ(r.rounds, 12);
    EXPECT_GE(r.commands, 8 * 12 / 2);
    EXPECT_EQ(r.violations.join(QLatin1Char('\n')).toStdString(), "");
}

}  // namespace
