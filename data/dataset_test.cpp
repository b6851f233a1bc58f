/*
 * Checks DataSet against a live database through BaseDbTest, using a small table that each case
 * creates. The cases cover parameter binding, reading fields by name, client-side filter and sort,
 * refreshes that succeed or fail, numbers of any width, and the settings that a borrowed data set
 * gives back. observer is cleared and then checked to show that no query was sent.
 */
#include "dataset.h"

#include <gtest/gtest.h>

#include "test_db.h"

namespace {

// Own small table, so these cases do not depend on the plant's schema.
class DataSetTest : public BaseDbTest {
protected:
    DataSetTest() {
        // The rows cover a null note (2), an empty note with a doubled quote (3) and a null date
        // (4).
        exec(QStringLiteral(
            "create table fx(id int primary key, marka varchar(254), qty numeric(15,4), d date, flag boolean, note text);"
            "insert into fx values (1,'Краска RAL 9003',10,'2024-03-05',true,'x'),(2,'лист',2.5,'2024-03-06',false,null),"
            "(3,'O''Brien',100,'2024-02-01',false,''),(4,'Болт М8',9,null,true,'y')"));
    }
};

TEST_F(DataSetTest, OpensWithParametersAndReadsFieldsByName) {
    DataSet ds(dm.ADO_DB, QStringLiteral("fx"),
               QStringLiteral("select * from fx where qty >= :q and marka <> :m and d <> :d and qty::numeric > 0 order by id"));
    ds.setParam(QStringLiteral("q"), 2.5);
    ds.setParam(QStringLiteral("m"), QStringLiteral("it's"));
    ds.setParam(QStringLiteral("d"), QDate(2000, 1, 1));
    ds.open();
    // Every qty is at least 2.5 and no marka equals the text, so only the null date row drops out.
    ASSERT_EQ(ds.recordCount(), 3);  // the null date row is left out by the comparison
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(ds.text(QStringLiteral("marka")), QStringLiteral("Краска RAL 9003"));
    // Names are found without case, and a numeric(15,4) value keeps its four decimals as text.
    EXPECT_EQ(ds.text(QStringLiteral("QTY")), QStringLiteral("10.0000"));
    EXPECT_DOUBLE_EQ(ds.asDouble(QStringLiteral("qty")), 10.0);
    EXPECT_EQ(ds.asDate(QStringLiteral("d")), QDate(2024, 3, 5));
    EXPECT_EQ(ds.text(QStringLiteral("flag")), QStringLiteral("1"));
    EXPECT_TRUE(ds.asBool(QStringLiteral("flag")));
    ds.next();
    EXPECT_TRUE(ds.isNull(QStringLiteral("note")));
    EXPECT_EQ(ds.text(QStringLiteral("note")), QString());
    ds.next();
    EXPECT_EQ(ds.text(QStringLiteral("marka")), QStringLiteral("O'Brien"));
    EXPECT_FALSE(ds.isNull(QStringLiteral("note")));
    // Past the third and last row only eof changes, and the cursor stays on it.
    ds.next();
    EXPECT_TRUE(ds.eof());
    EXPECT_THROW(ds.text(QStringLiteral("nosuch")), DbError);
}

// A negative parameter after a minus stays a number ("qty--2.5" would comment out the rest).
TEST_F(DataSetTest, ANegativeParameterKeepsItsSign) {
    // qty-(-2.5) > 5 keeps qty 10, 100 and 9, and id<>-(-1) drops id 1, leaving ids 3 and 4.
    DataSet ds(dm.ADO_DB, QStringLiteral("fx"), QStringLiteral("select id from fx where qty-:q > 5 and id<>-:id order by id"));
    ds.setParam(QStringLiteral("q"), -2.5);
    ds.setParam(QStringLiteral("id"), qint64(-1));
    EXPECT_EQ(ds.boundSql(), QStringLiteral("select id from fx where qty-(-2.5) > 5 and id<>-(-1) order by id"));
    ds.open();
    ASSERT_EQ(ds.recordCount(), 2);  // 2.5 stays below, id 1 is left out
    EXPECT_EQ(ds.text(QStringLiteral("id")), QStringLiteral("3"));
}

TEST_F(DataSetTest, UnsetParameterIsAnErrorNotAStatement) {
    DataSet ds(dm.ADO_DB, QStringLiteral("fx"), QStringLiteral("select * from fx where id = :id"));
    // Nothing was set, so the query fails and the data set stays closed.
    EXPECT_THROW(ds.open(), DbError);
    EXPECT_FALSE(ds.active());
}

TEST_F(DataSetTest, CastsAndLiteralsAreNotParameters) {
    // ':x' is inside a literal and 2::numeric is a cast; in :p::int only :p is bound.
    DataSet ds(dm.ADO_DB, QStringLiteral("fx"), QStringLiteral("select ':x' as a, 2::numeric as b, :p::int as c"));
    ds.setParam(QStringLiteral("p"), 5);
    ds.open();
    EXPECT_EQ(ds.text(QStringLiteral("a")), QStringLiteral(":x"));
    EXPECT_EQ(ds.text(QStringLiteral("c")), QStringLiteral("5"));
}

TEST_F(DataSetTest, FilterSortAndRecordNumberStayOnTheClient) {
    DataSet ds(dm.ADO_DB, QStringLiteral("fx"), QStringLiteral("select * from fx order by id"));
    ds.open();
    // Cleared after open, so any later query would show up in entries.
    observer.clear();
    ds.setSort(QStringLiteral("qty DESC"));
    EXPECT_EQ(ds.text(QStringLiteral("id")), QStringLiteral("3"));
    ds.setSort(QStringLiteral("marka"));  // case-insensitive text order
    QStringList order;
    for (ds.first(); !ds.eof(); ds.next()) order << ds.text(QStringLiteral("id"));
    EXPECT_EQ(order, (QStringList{"3", "4", "1", "2"}));
    // qty > 9 keeps ids 1 and 3 and the like keeps id 2, so three rows pass.
    ds.setFilter(QStringLiteral("qty > 9 or marka like 'л%'"));
    ds.setFiltered(true);
    EXPECT_EQ(ds.recordCount(), 3);
    ds.setFiltered(false);
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_TRUE(observer.entries.empty()) << "filter and sort must not query the server";

    // The sort stays across a refresh, and the remembered record number comes back (clamped).
    ds.setRecNo(4);
    RecordPosition pos(ds);
    ds.refresh();
    pos.restore(ds);
    EXPECT_EQ(ds.recNo(), 4);
    EXPECT_EQ(ds.text(QStringLiteral("id")), QStringLiteral("2"));
    exec(QStringLiteral("delete from fx where id in (2, 1)"));
    ds.refresh();
    pos.restore(ds);
    // Two rows remain, so the remembered 4 is clamped to 2.
    EXPECT_EQ(ds.recNo(), 2);
    exec(QStringLiteral("delete from fx"));
    ds.refresh();
    pos.restore(ds);
    // With no rows, restore does nothing and recNo reports 0.
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_TRUE(ds.isEmpty());
}

TEST_F(DataSetTest, FailedRefreshKeepsTheRowsShown) {
    DataSet ds(dm.ADO_DB, QStringLiteral("fx"), QStringLiteral("select * from fx order by id"));
    ds.open();
    ds.setRecNo(3);
    // The renamed table makes the next query fail before the old rows are replaced.
    exec(QStringLiteral("alter table fx rename to fx_gone"));
    EXPECT_THROW(ds.refresh(), DbError);
    EXPECT_TRUE(ds.active());
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.text(QStringLiteral("id")), QStringLiteral("3"));
    exec(QStringLiteral("alter table fx_gone rename to fx; delete from fx where id = 4"));
    ds.refresh();
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST_F(DataSetTest, LargeTextAndManyRowsArriveWhole) {
    exec(QStringLiteral("create table big as select g as id, repeat('ж', 4000) as s from generate_series(1, 2500) g"));
    DataSet ds(dm.ADO_DB, QStringLiteral("big"), QStringLiteral("select id, s from big order by id"));
    ds.open();
    ASSERT_EQ(ds.recordCount(), 2500);
    ds.last();
    EXPECT_EQ(ds.text(QStringLiteral("id")), QStringLiteral("2500"));
    EXPECT_EQ(ds.text(QStringLiteral("s")), QString(4000, QChar(0x0436)));
}

// Numbers come as the server writes them, however wide: each numeric domain of the schema at its
// widest, and unconstrained numerics around and far beyond the width a number is bound to (the
// widest the server can write, in the first, last and next row of a block of rows and in the last
// row of all).
TEST_F(DataSetTest, NumbersArriveWholeAtAnyWidth) {
    // The widest text is 1 + 131072 + 1 + 16383 = 147457 characters.
    const QString widest = QLatin1Char('-') + QString(131072, QLatin1Char('9')) + QLatin1Char('.') + QString(16383, QLatin1Char('9'));
    const struct {
        const char* expression;
        QString text;
    } cases[] = {
        {"(-999999999999999)::t_id", QStringLiteral("-999999999999999")},
        {"(-99999999999.9999)::t_money", QStringLiteral("-99999999999.9999")},
        {"(-2147483648)::t_integer", QStringLiteral("-2147483648")},
        {"('-' || repeat('9', 131072) || '.' || repeat('9', 16383))::t_float", widest},
        {"('-0.' || repeat('1', 62))::numeric", QStringLiteral("-0.") + QString(62, QLatin1Char('1'))},  // 64 characters
        {"('-0.' || repeat('1', 63))::numeric", QStringLiteral("-0.") + QString(63, QLatin1Char('1'))},
        {"repeat('9', 70)::numeric * 3", QLatin1Char('2') + QString(69, QLatin1Char('9')) + QLatin1Char('7')},  // a product
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        const ResultTable t = dm.ADO_DB.query(QStringLiteral("select %1 as v").arg(QLatin1String(c.expression)));
        ASSERT_EQ(t.rows, 1);
        EXPECT_TRUE(t.columns[0].numeric());
        // Lengths first: a wrong text of 147457 characters is no message to read.
        EXPECT_EQ(t.view(0, 0).size(), c.text.size());
        EXPECT_TRUE(t.view(0, 0) == c.text) << t.view(0, 0).left(80).toString().toStdString();
    }
    // Row 1001 is a multiple of 7, but the first branch wins, so it carries the widest value, and
    // the check below takes that branch first as well.
    const ResultTable t = dm.ADO_DB.query(QStringLiteral(
        "select n, case when n in (1, 1000, 1001, 2500) then ('-' || repeat('9', 131072) || '.' || repeat('9', 16383))::t_float "
        "when n % 7 = 0 then null else n end as v from generate_series(1, 2500) n order by n"));
    ASSERT_EQ(t.rows, 2500);
    for (int row = 0; row < t.rows; ++row) {
        const int n = row + 1;
        if (n == 1 || n == 1000 || n == 1001 || n == 2500) {
            EXPECT_EQ(t.view(1, row).size(), widest.size()) << n;
            EXPECT_TRUE(t.view(1, row) == widest) << n;
        } else if (n % 7 == 0) {
            EXPECT_TRUE(t.isNull(1, row)) << n;
        } else {
            EXPECT_EQ(t.text(1, row), QString::number(n));
            EXPECT_EQ(t.text(0, row), QString::number(n));
        }
    }
}

// A window that borrows a shared list with its own text, parameters, filter and sort gives every one
// of them back; an open list is read again with its own text, a closed one stays closed.
TEST_F(DataSetTest, ABorrowedDataSetGetsEverythingBack) {
    // The saved settings give rows 1, 2 and 4, the flag filter leaves 1 and 4, and the marka sort
    // puts "Болт М8" first.
    DataSet ds(dm.ADO_DB, QStringLiteral("fx"), QStringLiteral("select * from fx where qty < :q"));
    ds.setParam(QStringLiteral("q"), qint64(50));
    ds.setFilter(QStringLiteral("flag = 1"));
    ds.setFiltered(true);
    ds.setSort(QStringLiteral("marka"));
    const DataSet::Settings before = ds.settings();
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        if (open) ds.open();
        observer.clear();
        {
            BorrowedDataSet borrowed(ds);
            borrowed->setSql(QStringLiteral("select * from fx where id <> :q"));
            borrowed->setParam(QStringLiteral("q"), qint64(3));
            borrowed->setFilter(QStringLiteral("qty > 5"));
            // The borrower's text leaves ids 1, 2 and 4; qty > 5 keeps 1 and 4, so the filter is
            // on only in the pass where two rows are expected.
            borrowed->setFiltered(!open);
            borrowed->setSort(QStringLiteral("id DESC"));
            // The data set is open at the end of the scope in both passes, so restore reads it
            // again with the saved text.
            borrowed->open();
            EXPECT_EQ(borrowed->recordCount(), open ? 3 : 2);
        }
        const DataSet::Settings after = ds.settings();
        EXPECT_EQ(after.sql, before.sql);
        EXPECT_EQ(after.params, before.params);
        EXPECT_EQ(after.filter, before.filter);
        EXPECT_EQ(after.filtered, before.filtered);
        EXPECT_EQ(after.sort, before.sort);
        EXPECT_EQ(ds.active(), true) << "what is open at the end of the scope stays open";
        EXPECT_EQ(ds.recordCount(), 2);
        EXPECT_EQ(ds.text(QStringLiteral("marka")), QStringLiteral("Болт М8"));
        EXPECT_EQ(observer.queries().last(), QStringLiteral("select * from fx where qty < 50"));
        // Closed so that the second pass starts with a closed data set.
        ds.close();
    }
}

TEST_F(DataSetTest, ABorrowerThatOnlyFiltersLeavesTheRowsAndTheirOrder) {
    DataSet ds(dm.ADO_DB, QStringLiteral("fx"), QStringLiteral("select * from fx order by id"));
    ds.open();
    observer.clear();
    {
        BorrowedDataSet borrowed(ds);
        borrowed->setFilter(QStringLiteral("id = 2"));
        borrowed->setFiltered(true);
        EXPECT_EQ(borrowed->recordCount(), 1);
    }
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_FALSE(ds.filtered());
    EXPECT_TRUE(observer.queries().isEmpty()) << "nothing is read again for a filter";
}

}  // namespace
