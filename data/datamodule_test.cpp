/*
 * Tests the data module against a live test database, mostly through a window whose one command
 * sends two statements. A command lands whole or not at all, whether it is ended by a server
 * error, a check that fails only at commit, a typed text that is no number, or any other
 * exception. Other cases check that the observer gets carrier texts byte for byte, and that
 * decimals, dates and backslashes follow what every connect sets. Further cases cover how a lost
 * connection is asked about and opened again with the same account, and how provider strings
 * become ODBC strings.
 */
#include "datamodule.h"

#include <gtest/gtest.h>

#include <optional>

#include "form.h"
#include "test_db.h"

namespace {

class ModuleTest : public BaseDbTest {
protected:
    // The constructor runs for every test: s is not null, so inserting null makes a statement fail
    // with the server's "null value" text, and n has scale 4, so a stored 12.5 reads back as
    // 12.5000.
    ModuleTest() { exec(QStringLiteral("create table fx(id serial primary key, s varchar(20) not null, n numeric(15,4))")); }
};

// A window with one command that sends two statements, the second possibly failing.
class TwoStepForm : public Form {
    QOR_FORM(TTwoStep)
public:
    explicit TwoStepForm(Forms& f) : Form(f, QStringLiteral("two")) {}
    // Set by each test before onSave or onSaveAsking; it decides whether the command ends well.
    std::optional<sql::Statement> second;
    // Both statements go through cmd_all in one command, so the first insert shares the
    // transaction of the second and goes back when the second fails.
    void onSave() {
        dm().cmd_all.execute(sql::statement("insert into fx(s) values ('first')"));
        dm().cmd_all.execute(*second);
    }
    // The question between the two statements commits what was sent before it, so a failure of the
    // second statement takes back only the second.
    void onSaveAsking() {
        dm().cmd_all.execute(sql::statement("insert into fx(s) values ('before question')"));
        if (!ui().ask(QStringLiteral("Дальше?"), QStringLiteral("Запрос"), Icon::Question)) return;
        dm().cmd_all.execute(*second);
    }
};

TEST_F(ModuleTest, CommandLandsWhole) {
    auto& f = forms.get<TwoStepForm>();
    f.second = sql::statement("insert into fx(s) values ('second')");
    EXPECT_TRUE(run([&] { f.onSave(); }));
    EXPECT_EQ(count(QStringLiteral("fx")), 2);
}

// A null in s is refused by the server; the first insert of the same command must be gone too
// (count 0).
TEST_F(ModuleTest, FailingStatementTakesTheEarlierOnesOfItsCommandBack) {
    auto& f = forms.get<TwoStepForm>();
    f.second = sql::statement("insert into fx(s) values (null)");
    ui.expectMessageContaining(QStringLiteral("null value"), QStringLiteral("Ошибка"), Icon::Error);
    EXPECT_FALSE(run([&] { f.onSave(); }));
    EXPECT_EQ(count(QStringLiteral("fx")), 0);
    // The connection is usable afterwards.
    f.second = sql::statement("insert into fx(s) values ('ok')");
    // A later command on the same connection lands both rows, so the failed transaction was ended
    // and not left open.
    EXPECT_TRUE(run([&] { f.onSave(); }));
    EXPECT_EQ(count(QStringLiteral("fx")), 2);
}

TEST_F(ModuleTest, AnsweredQuestionEndsAStep) {
    auto& f = forms.get<TwoStepForm>();
    f.second = sql::statement("insert into fx(s) values (null)");
    ui.expectQuestion(QStringLiteral("Дальше?"), QStringLiteral("Запрос"), Icon::Question, true);
    ui.expectMessageContaining(QStringLiteral("null value"), QStringLiteral("Ошибка"), Icon::Error);
    EXPECT_FALSE(run([&] { f.onSaveAsking(); }));
    // Only the value inserted before the answered question stays; the failing null insert after it
    // went back alone.
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(s, ',') from fx")), QStringLiteral("before question"));
}

// A typed number goes into statements unquoted: one that is no number stops the command before
// it is sent, with an error box, and what the command sent before it is taken back.
TEST_F(ModuleTest, ATypedNumberThatIsNoNumberStopsTheCommand) {
    auto& f = forms.get<TwoStepForm>();
    // Text that would end the statement and add a delete if it were put into the statement
    // unquoted.
    const QString typed = QStringLiteral("1); delete from fx; --");
    // The error box quotes the typed text; decimal() refuses it before the second statement is
    // built or sent.
    ui.expectError(QStringLiteral("\"%1\" не является числом.").arg(typed));
    EXPECT_FALSE(forms.run([&] {
        f.dm().cmd_all.execute(sql::statement("insert into fx(s) values ('first')"));
        f.dm().cmd_all.execute(sql::statement("insert into fx(s, n) values ('a', {})", f.dm().decimal(typed)));
    }));
    // Only the first insert was ever sent, and the count of 0 shows that it was taken back as
    // well.
    EXPECT_EQ(sent(), QStringList{"insert into fx(s) values ('first')"});
    EXPECT_EQ(count(QStringLiteral("fx")), 0);
}

TEST_F(ModuleTest, ObserverSeesCarrierTextsByteForByte) {
    // Typed with a comma, "12,5" enters the statement as 12.5 when the delimiter is "."; it reads
    // back as 12.5000 because n has scale 4.
    dm.cmd_all.execute(sql::statement("insert into fx(s, n) values ('a', {})", dm.decimal(QStringLiteral("12,5"))));
    dm.DelSmena.execute(sql::statement("delete from fx where s='zzz'"));
    DataSet& c = dm.control(sql::statement("select n from fx"));
    EXPECT_EQ(c.text(QStringLiteral("n")), QStringLiteral("12.5000"));
    EXPECT_EQ(sent(), (QStringList{"insert into fx(s, n) values ('a', 12.5)", "delete from fx where s='zzz'",
                                   "select n from fx"}));
    // Each entry keeps the carrier that sent it, so the second text is recorded under DelSmena.
    EXPECT_EQ(observer.entries[1].carrier, QStringLiteral("DelSmena"));
}

TEST_F(ModuleTest, DecimalsFollowTheDatabaseDelimiter) {
    dm.delimiter = QStringLiteral(".");
    // dec() replaces the typed comma with the database delimiter: "1,5" becomes "1.5".
    EXPECT_EQ(dm.dec(QStringLiteral("1,5")), QStringLiteral("1.5"));
    EXPECT_EQ(dm.decComputed(98.76), QStringLiteral("98.76"));
    // Computed values keep their sign and carry no trailing zeros: -0.5 becomes "-0.5".
    EXPECT_EQ(dm.decComputed(-0.5), QStringLiteral("-0.5"));
}

TEST_F(ModuleTest, DatesAreReadAsDayMonthYear) {
    // Read day first, "05.03.2024" is the fifth of March, shown by the server in ISO form.
    EXPECT_EQ(dm.control(sql::statement("select '05.03.2024'::date as d")).text(QStringLiteral("d")),
              QStringLiteral("2024-03-05"));
}

TEST_F(ModuleTest, ReconnectClosesEverySharedList) {
    DataSet ds(dm.ADO_DB, QStringLiteral("x"), QStringLiteral("select 1 as id"));
    dm.ver.setSql(QStringLiteral("select 1 as d"));
    dm.ver.open();
    ASSERT_TRUE(dm.ver.active());
    // connect() closes every open shared data set first, so ver, opened just before, is inactive
    // afterwards.
    dm.connect(db.odbc());
    EXPECT_FALSE(dm.ver.active());
}

// Whatever the database or the login were set up with, a connection reads dates day first and
// takes a backslash in a literal as a plain character.
TEST_F(ModuleTest, EachConnectionSetsWhatTheStatementsRelyOn) {
    // The database defaults are set to month first and to backslash escapes in literals, so only
    // the session settings of the new connection can make the checks below pass.
    exec(QStringLiteral("alter database %1 set datestyle = 'ISO, MDY'").arg(db.name));
    exec(QStringLiteral("alter database %1 set standard_conforming_strings = off").arg(db.name));
    dm.connect(db.odbc());
    // The C++ literal holds a\b; its length is 3 only when the backslash is an ordinary character,
    // and O''Neil tests the doubled apostrophe.
    DataSet& c = dm.control(sql::statement("select '05.03.2024'::date as d, length('a\\b') as n, 'O''Neil' as s"));
    EXPECT_EQ(c.text(QStringLiteral("d")), QStringLiteral("2024-03-05"));
    EXPECT_EQ(c.text(QStringLiteral("n")), QStringLiteral("3"));
    EXPECT_EQ(c.text(QStringLiteral("s")), QStringLiteral("O'Neil"));
    c.close();
    // The session settings never reach the observer: only the window's select is there, and no
    // data-set open was recorded.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("select '05.03.2024'::date as d, length('a\\b') as n, 'O''Neil' as s")})
        << "the settings are no text of a window";
    EXPECT_TRUE(observer.queries().isEmpty());
}

// A check the server makes only at commit: its refusal is what the person reads, and nothing of
// the command stays.
TEST_F(ModuleTest, FailedCommitShowsTheServersReasonAndLandsNothing) {
    // A deferred unique constraint lets both inserts of the same value through and refuses them
    // only at commit.
    exec(QStringLiteral("create table fu(s varchar(20) unique deferrable initially deferred)"));
    auto& f = forms.get<TwoStepForm>();
    f.second = sql::statement("insert into fu values ('a'); insert into fu values ('a')");
    ui.expectMessageContaining(QStringLiteral("duplicate key value violates unique constraint"), QStringLiteral("Ошибка"),
                               Icon::Error);
    EXPECT_FALSE(run([&] { f.onSave(); }));
    // The failed commit takes back the whole command: the insert into fx as well as both inserts
    // into fu.
    EXPECT_EQ(count(QStringLiteral("fx")), 0);
    EXPECT_EQ(count(QStringLiteral("fu")), 0);
    f.second = sql::statement("insert into fu values ('b')");
    EXPECT_TRUE(run([&] { f.onSave(); }));
    EXPECT_EQ(count(QStringLiteral("fu")), 1);
}

// Not only database errors end a command early: whatever ends it, its statements are taken back and
// the next command is a transaction of its own.
TEST_F(ModuleTest, CommandEndedByAnyExceptionIsRolledBack) {
    // Each call sends one insert through cmd_all, with the value quoted by sql::lit.
    auto insert = [&](const char* s) { dm.cmd_all.execute(sql::statement("insert into fx(s) values ({})", sql::lit(QString::fromUtf8(s)))); };
    ui.expectError(QStringLiteral("сбой"));
    // A std::runtime_error ends the command with an error box showing its text, and run returns
    // false.
    EXPECT_FALSE(run([&] {
        insert("a");
        throw std::runtime_error("сбой");
    }));
    // An exception of another type leaves run, yet the command is still ended and rolled back.
    EXPECT_THROW(run([&] {
        insert("b");
        throw 42;
    }),
                 int);
    EXPECT_FALSE(dm.commandRunning());
    EXPECT_FALSE(dm.ADO_DB.inTransaction());
    EXPECT_TRUE(run([&] { insert("c"); }));
    // Only "c" remains: the rows inserted before the two exceptions were taken back.
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(s, ',') from fx")), QStringLiteral("c"));
}

// The server's checks on stock are its last word: a command that would take a stock row below zero
// is refused with a sentence the person understands, the server's text after it, and nothing of the
// command stays.
class StockChecks : public DbTest {
protected:
    // The do block adds each check only when pg_constraint lacks it, so the fixture also works
    // where the constraints already exist.
    StockChecks() {
        // The checks as the schema has them, added where the template does not have them yet.
        exec(QStringLiteral(
            "do $$ begin "
            "if not exists (select from pg_constraint where conname = 'stock_count_not_negative') then "
            "alter table stk_stocks.stock add constraint stock_count_not_negative check (count >= 0); end if; "
            "if not exists (select from pg_constraint where conname = 'stock_reserve_not_negative') then "
            "alter table stk_stocks.stock add constraint stock_reserve_not_negative check (reserve >= 0); end if; "
            "end $$"));
    }
};

TEST_F(StockChecks, BelowZeroIsToldInWords) {
    // The smallest id with a positive count, so that subtracting count plus 0.5 takes the row to
    // -0.5.
    const qint64 row = scalar(QStringLiteral("select min(id) from stk_stocks.stock where count > 0")).toLongLong();
    const double count = scalar(QStringLiteral("select count from stk_stocks.stock where id=%1").arg(row)).toDouble();
    const double reserve = scalar(QStringLiteral("select reserve from stk_stocks.stock where id=%1").arg(row)).toDouble();
    // One text over every row's id, count, reserve and price; comparing it before and after shows
    // that nothing of a failed command stayed, including the price change.
    const QString books = QStringLiteral("select string_agg(concat_ws(':', id, count, reserve, price), ',' order by id) from stk_stocks.stock");
    const QString before = scalar(books);
    const struct {
        sql::Statement statement;
        QString message, constraint;
    } cases[] = {
        {sql::statement("UPDATE stk_stocks.stock SET count=count-{} WHERE id={}", dm.computed(count + 0.5), sql::id(row)),
         kStockCountBelowZero, QStringLiteral("stock_count_not_negative")},
        {sql::statement("UPDATE stk_stocks.stock SET reserve=reserve-{} where id={}", dm.computed(reserve + 0.5), sql::id(row)),
         kStockReserveBelowZero, QStringLiteral("stock_reserve_not_negative")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.constraint.toStdString());
        // The box must start with the program's sentence followed by a blank line; the server's
        // text, naming the constraint, comes after it.
        ui.expectMessageContaining(c.message + QStringLiteral("\n\n"), QStringLiteral("Ошибка"), Icon::Error);
        EXPECT_FALSE(run([&] {
            // A price change goes first in the same command, so that its rollback can be seen in
            // books.
            dm.cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET price=price+1 WHERE id={}", sql::id(row)));
            dm.cmd_all.execute(c.statement);
        }));
        ui.verify();
        ASSERT_FALSE(ui.log.isEmpty());
        EXPECT_TRUE(ui.log.last().startsWith(QStringLiteral("message|Ошибка|") + c.message + QStringLiteral("\n\n")))
            << ui.log.last().toStdString();
        EXPECT_TRUE(ui.log.last().contains(c.constraint)) << "the server's text follows";
        EXPECT_EQ(scalar(books), before);
    }
}

class LostConnection : public ModuleTest {
protected:
    int ended = 0;
    TwoStepForm& f = forms.get<TwoStepForm>();
    LostConnection() {
        // Counts calls to endProgram instead of ending the test process.
        forms.endProgram = [this] { ++ended; };
        f.second = sql::statement("insert into fx(s) values ('second')");
    }
    void allowConnections(bool on) {
        // Turns connections to the test database on or off for the whole cluster, so that a
        // reconnect fails or succeeds on demand.
        db.clusterExec(QStringLiteral("alter database %1 allow_connections %2").arg(db.name, on ? "true" : "false"));
    }
};

TEST_F(LostConnection, OneQuestionThenTheSameAccountAgain) {
    const QString account = dm.control(sql::statement("select current_user as u")).text(QStringLiteral("u"));
    DataSet shown(dm.ADO_DB, QStringLiteral("shown"), QStringLiteral("select 1 as id"));
    shown.open();
    cutOffModule();
    // Answering yes reconnects; the callback runs while the question is open, when periodic checks
    // see connectionLost() and a failing check raises no second question.
    ui.expectQuestion(kConnectionLost, QStringLiteral("Ошибка"), Icon::Error, true, [&] {
        EXPECT_TRUE(forms.connectionLost()) << "the periodic checks wait";
        // A check that runs meanwhile fails quietly: still one question.
        EXPECT_FALSE(run([&] { dm.control(sql::statement("select 1")); }));
    });
    EXPECT_FALSE(run([&] { f.onSave(); }));
    ui.verify();
    EXPECT_FALSE(forms.connectionLost());
    EXPECT_EQ(ended, 0);
    // The reconnect leaves data sets with the rows they hold.
    EXPECT_TRUE(shown.active() && shown.recordCount() == 1) << "what the windows show stays";
    EXPECT_EQ(dm.control(sql::statement("select current_user as u")).text(QStringLiteral("u")), account);
    EXPECT_TRUE(run([&] { f.onSave(); }));
    // Two rows: the interrupted command left nothing, and the command after the reconnect landed
    // both of its inserts.
    EXPECT_EQ(count(QStringLiteral("fx")), 2) << "the interrupted command left nothing, the next one landed";
}

TEST_F(LostConnection, NoEndsTheProgram) {
    cutOffModule();
    // Answering no calls endProgram once, and connectionLost() stays true so nothing runs while
    // the program ends.
    ui.expectQuestion(kConnectionLost, QStringLiteral("Ошибка"), Icon::Error, false);
    EXPECT_FALSE(run([&] { f.onSave(); }));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(forms.connectionLost()) << "nothing runs any more while the program ends";
}

TEST_F(LostConnection, FailedReconnectSaysWhyAndAsksAgain) {
    cutOffModule();
    // Connections are refused while the first question is open, so the reconnect fails and a
    // second question carries the server's reason; its callback allows connections again before
    // that question is answered yes.
    ui.expectQuestion(kConnectionLost, QStringLiteral("Ошибка"), Icon::Error, true, [&] { allowConnections(false); });
    ui.expectQuestionContaining(QStringLiteral("not currently accepting connections"), QStringLiteral("Ошибка"),
                                Icon::Error, true, [&] { allowConnections(true); });
    EXPECT_FALSE(run([&] { f.onSave(); }));
    ui.verify();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(run([&] { f.onSave(); }));
    EXPECT_EQ(count(QStringLiteral("fx")), 2);
}

TEST_F(LostConnection, GivingUpAfterAFailedReconnectEndsTheProgram) {
    cutOffModule();
    allowConnections(false);
    ui.expectQuestion(kConnectionLost, QStringLiteral("Ошибка"), Icon::Error, true);
    ui.expectQuestionContaining(QStringLiteral("Подключиться снова не удалось:\n"), QStringLiteral("Ошибка"), Icon::Error,
                                false);
    EXPECT_FALSE(run([&] { f.onSave(); }));
    EXPECT_EQ(ended, 1);
    // Connections are allowed again for the tests that run after this one.
    allowConnections(true);
}

TEST(Connection, WrongPasswordAndUnknownSourceFailWithTheDriversText) {
    Connection c;
    const TestCluster& cl = TestCluster::get();
    try {
        // The password holds ';' and '}', which must stay part of the password value; the driver
        // refuses it with a text mentioning the password.
        c.open(cl.odbc(QStringLiteral("postgres"), cl.user, QStringLiteral("wrong;PWD=x}")));
        ADD_FAILURE() << "connected with a wrong password";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.text.contains(QStringLiteral("password"))) << e.text.toStdString();
    }
    // An unknown data source also throws DbError, and the connection stays closed.
    EXPECT_THROW(c.open(QStringLiteral("DSN=no_such_source;UID=a;PWD=b")), DbError);
    EXPECT_FALSE(c.isOpen());
}

TEST(Connection, ProviderStringBecomesOdbc) {
    struct Case {
        QString provider, odbc;
    };
    // Password, User ID and Data Source become PWD, UID and DSN; a password holding ';' and '}' is
    // brace-quoted with '}' doubled; a string that is no provider string comes back unchanged.
    const Case cases[] = {
        {QStringLiteral("Provider=MSDASQL.1;Password=plemzok;Persist Security Info=True;User ID=sys;Data Source=qor_erp_dev"),
         QStringLiteral("DSN=qor_erp_dev;UID=sys;PWD=plemzok")},
        {QStringLiteral("Provider=MSDASQL.1;Password=a;b}c;Persist Security Info=True;User ID=Иванов;Data Source=x"),
         QStringLiteral("DSN=x;UID=Иванов;PWD={a;b}}c}")},
        {QStringLiteral("DRIVER={PostgreSQL UNICODE};DATABASE=d"), QStringLiteral("DRIVER={PostgreSQL UNICODE};DATABASE=d")},
    };
    for (const Case& c : cases) EXPECT_EQ(odbcFromProviderString(c.provider), c.odbc);
}

}  // namespace
