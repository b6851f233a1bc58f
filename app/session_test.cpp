#include "app/session.h"

#include <gtest/gtest.h>

namespace {

const QString kDriverOptions = QStringLiteral(
    ";SSLmode=allow;ReadOnly=0;Protocol=7.4;FakeOidIndex=0;ShowOidColumn=0;RowVersioning=0;ShowSystemTables=0;"
    "Fetch=100;UnknownSizes=0;MaxVarcharSize=255;MaxLongVarcharSize=8190;Debug=0;CommLog=0;UseDeclareFetch=0;"
    "TextAsLongVarchar=1;UnknownsAsLongVarchar=0;BoolsAsChar=1;Parse=0;ExtraSysTablePrefixes=;LFConversion=1;"
    "UpdatableCursors=1;TrueIsMinus1=0;BI=0;ByteaAsLongVarBinary=1;UseServerSidePrepare=1;LowerCaseIdentifier=0;"
    "D6=-101;OptionalErrors=0;XaOpt=1");

struct LineCase {
    QStringList arguments;
    QString login, password;
    QString caption, serverLine, connection, failure;
};

TEST(CommandLine, CaptionServerLineAndConnectionString) {
    const std::vector<LineCase> cases = {
        {{}, "kontroler1", "pw", "QOR.ERP (Data Source: qor_erp_dev)", "",
         "Provider=MSDASQL.1;Password=pw;Persist Security Info=True;User ID=kontroler1;Data Source=qor_erp_dev",
         "Подключение к БД отсутсвует (Data Source: qor_erp_dev)"},
        {{"plant"}, "econom", "e1", "QOR.ERP (Data Source: plant)", "",
         "Provider=MSDASQL.1;Password=e1;Persist Security Info=True;User ID=econom;Data Source=plant",
         "Подключение к БД отсутсвует (Data Source: plant)"},
        {{"db.plant.local", "qor"}, "sys", "plemzok", "QOR.ERP (сервер: db.plant.local, БД: qor)",
         "Сервер: db.plant.local, БД: qor",
         "DRIVER={PostgreSQL UNICODE};DATABASE=qor;SERVER=db.plant.local;PORT=5432;UID=sys;PWD=plemzok" + kDriverOptions,
         "Подключение к БД отсутсвует (сервер: db.plant.local, БД: qor)"},
        // Further arguments are ignored.
        {{"10.0.0.5", "qor", "extra"}, "ivanov", "x", "QOR.ERP (сервер: 10.0.0.5, БД: qor)", "Сервер: 10.0.0.5, БД: qor",
         "DRIVER={PostgreSQL UNICODE};DATABASE=qor;SERVER=10.0.0.5;PORT=5432;UID=ivanov;PWD=x" + kDriverOptions,
         "Подключение к БД отсутсвует (сервер: 10.0.0.5, БД: qor)"},
        // Two arguments, one of them empty: the data-source form with an empty data source.
        {{"", "qor"}, "a", "b", "QOR.ERP (Data Source: )", "",
         "Provider=MSDASQL.1;Password=b;Persist Security Info=True;User ID=a;Data Source=",
         "Подключение к БД отсутсвует (Data Source: )"},
        {{"server", ""}, "a", "b", "QOR.ERP (Data Source: )", "",
         "Provider=MSDASQL.1;Password=b;Persist Security Info=True;User ID=a;Data Source=",
         "Подключение к БД отсутсвует (Data Source: )"},
        // A password holding ';' cannot add driver options.
        {{"srv", "qor"}, "a", "x;UID=postgres", "QOR.ERP (сервер: srv, БД: qor)", "Сервер: srv, БД: qor",
         "DRIVER={PostgreSQL UNICODE};DATABASE=qor;SERVER=srv;PORT=5432;UID=a;PWD={x;UID=postgres}" + kDriverOptions,
         "Подключение к БД отсутсвует (сервер: srv, БД: qor)"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char('|')).toStdString());
        const ConnectionTarget t = targetFromArguments(c.arguments);
        EXPECT_EQ(mainWindowCaption(t), c.caption);
        EXPECT_EQ(serverLine(t), c.serverLine);
        EXPECT_EQ(connectionString(t, c.login, c.password), c.connection);
        EXPECT_EQ(connectionFailureMessage(t), c.failure);
    }
}

// What the data module opens: the data-source form with the same driver options as the driver form.
TEST(CommandLine, OdbcStringOfEitherForm) {
    const QString options = kDriverOptions.mid(QStringLiteral(";SSLmode=allow;").size());
    const QString driverForm =
        "DRIVER={PostgreSQL UNICODE};DATABASE=qor;SERVER=srv;PORT=5432;UID=a;PWD=b" + kDriverOptions;
    const std::vector<std::pair<QString, QString>> cases = {
        {startupConnectionString(), "DSN=qor_erp_dev;UID=sys;PWD=plemzok;" + options},
        {connectionString(targetFromArguments({"plant"}), "econom", "p;w"), "DSN=plant;UID=econom;PWD={p;w};" + options},
        {connectionString(targetFromArguments({"", "qor"}), "a", "b"), "DSN=;UID=a;PWD=b;" + options},
        {driverForm, driverForm},
    };
    for (const auto& [connection, odbc] : cases) EXPECT_EQ(odbcConnectionString(connection), odbc) << connection.toStdString();
}

TEST(CommandLine, StartupUsesTheBuiltInAccount) {
    EXPECT_EQ(startupConnectionString(),
              QStringLiteral("Provider=MSDASQL.1;Password=plemzok;Persist Security Info=True;User ID=sys;"
                             "Data Source=qor_erp_dev"));
}

TEST(LoginRoles, RightsByLogin) {
    const Rights acceptor{false, true, false}, economist{false, false, false}, everybody{true, true, true};
    const std::vector<std::pair<QString, Rights>> cases = {
        {"kontroler1", acceptor}, {"kontroler2", acceptor}, {"kontroler3", acceptor},
        {"econom", economist},
        {"sys", everybody},        {"ivanov", everybody},
        // Exact and case-sensitive.
        {"Econom", everybody},     {"kontroler4", everybody}, {"Kontroler1", everybody}, {"kontroler", everybody},
    };
    for (const auto& [login, rights] : cases) EXPECT_EQ(rightsFor(loginRole(login)), rights) << login.toStdString();
}

}  // namespace
