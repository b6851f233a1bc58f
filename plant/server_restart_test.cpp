// The database server stopped and started again while the program runs (a cluster of this test's
// own, so that no other test loses its server). The next command meets the lost connection and
// leaves nothing behind; the person is asked once; connecting again while the server is still down
// says why and asks again; once the server is back the program works on over a new connection and
// the same command lands.
#include <QProcess>
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "data/statement.h"
#include "stock/receipt_lines.h"
#include "test_db.h"

namespace {

class ServerRestart : public DbTest {
protected:
    int ended = 0;
    ServerRestart() { forms.endProgram = [this] { ++ended; }; }

    // `halt` stops the server and keeps its data, `resume` starts it again.
    static void server(const char* action) {
        const QString script = qEnvironmentVariable("QOR_SCRIPT"), dir = qEnvironmentVariable("QOR_RESTART_CLUSTER");
        ASSERT_EQ(QProcess::execute(script, {QStringLiteral("_testcluster"), QString::fromLatin1(action), dir}), 0)
            << "qor _testcluster " << action << " failed";
    }
    QString value(const sql::Statement& query) {
        const QString v = dm.control(query).text(QStringLiteral("v"));
        dm.Control.close();
        return v;
    }
};

TEST_F(ServerRestart, TheProgramGoesOnOverANewConnection) {
    if (qEnvironmentVariable("QOR_RESTART_CLUSTER").isEmpty())
        GTEST_SKIP() << "runs on a cluster of its own (the test server_restart of ctest)";
    // The stretch film of receipt order № 4, ready to be accepted into the raw-material store.
    TForm38& lines = forms.get<TForm38>();
    auto open = [&] {
        dm.stock_in.close();
        dm.stock_in.open();
        EXPECT_TRUE(dm.stock_in.locate(QStringLiteral("id"), QStringLiteral("4")));
        lines.orderId = 4;
        lines.spec_in.close();
        lines.spec_in.setParam(QStringLiteral("id_stock_in"), qint64(4));
        lines.spec_in.open();
        EXPECT_TRUE(lines.spec_in.locate(QStringLiteral("id"), QStringLiteral("6")));
    };
    const sql::Statement stock = sql::statement("select count::numeric(10,2)::text as v from stk_stocks.stock where id_stock=6 and id_ii=5");
    const sql::Statement accepted = sql::statement("select accept::text as v from stk_stocks.spec_in where id=6");
    const QString before = value(stock);
    ASSERT_EQ(value(accepted), QStringLiteral("false"));
    // The window is open on the line; then the server goes down.
    open();
    server("halt");

    ui.expectQuestion(kConnectionLost, QStringLiteral("Ошибка"), Icon::Error, true);
    ui.expectQuestionContaining(QStringLiteral("Подключиться снова не удалось:\n"), QStringLiteral("Ошибка"), Icon::Error,
                                true, [] { server("resume"); });
    EXPECT_FALSE(run([&] { lines.onAccept(); }));
    ui.verify();
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(forms.connectionLost());
    EXPECT_EQ(value(accepted), QStringLiteral("false")) << "the interrupted command left something behind";
    EXPECT_EQ(value(stock), before);

    open();
    EXPECT_TRUE(run([&] { lines.onAccept(); }));
    EXPECT_EQ(value(accepted), QStringLiteral("true"));
    EXPECT_EQ(value(stock), QStringLiteral("60.00"));
}

}  // namespace
