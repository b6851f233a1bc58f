// Every shared list of the data module opens on the demo plant and shows rows.
#include <gtest/gtest.h>

#include "test_db.h"

namespace {

class SharedListsTest : public DbTest {};

TEST_F(SharedListsTest, EveryListOpensOnTheDemoPlant) {
    // Parameters as the windows set them: an item with a routing, the first routing, today's shifts.
    dm.operation.setParam(QStringLiteral("id_proc_tech"),
                          qint64(scalar(QStringLiteral("select min(id) from mnf_proc_tech.proc_tech")).toLongLong()));
    const qint64 product = scalar(QStringLiteral("select min(id_inventory_items) from mnf_proc_tech.proc_tech")).toLongLong();
    dm.app_spec.setParam(QStringLiteral("ii_id2"), product);
    dm.app_spec.setParam(QStringLiteral("ii_id1"), product);
    const QDate workDay = QDate::fromString(scalar(QStringLiteral("select max(data)::text from accounts_dep.smena")),
                                            QStringLiteral("yyyy-MM-dd"));
    for (int shift = 1; shift <= 4; ++shift) {
        dm.smena(shift).setParam(QStringLiteral("data"), workDay.isValid() ? workDay : QDate::currentDate());
        dm.smena(shift).setParam(QStringLiteral("OK"), QStringLiteral("ta"));
    }
    for (int shift = 1; shift <= 3; ++shift) {
        dm.hTabel(shift).setParam(QStringLiteral("mnth"), workDay.isValid() ? workDay.month() : 1);
        dm.hTabel(shift).setParam(QStringLiteral("yea"), workDay.isValid() ? workDay.year() : 2026);
    }
    // Lists that a demo plant must fill; the others only have to open.
    const QStringList mustHaveRows = {"workers", "department", "staffpos", "role", "jur_person", "nomenclature",
                                      "inventory_items", "msm", "operation_type", "proc_tech", "operation",
                                      "stock", "ver"};
    for (DataSet* ds : dm.sharedDataSets()) {
        SCOPED_TRACE(ds->name().toStdString());
        try {
            ds->open();
        } catch (const DbError& e) {
            ADD_FAILURE() << e.text.toStdString() << "\n" << ds->boundSql().toStdString();
            continue;
        }
        if (mustHaveRows.contains(ds->name())) {
            EXPECT_GT(ds->recordCount(), 0);
        }
        EXPECT_TRUE(ds->hasField(QStringLiteral("id")) || ds->name().startsWith(QLatin1String("H_Tabel")) ||
                    ds->name() == QLatin1String("ver"));
        ds->close();
    }
    dm.ver.open();
    EXPECT_EQ(dm.ver.text(QStringLiteral("delim")), QStringLiteral("."));
}

}  // namespace
