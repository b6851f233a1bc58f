/*
 * Checks the session functions case by case. Each command-line case checks the caption, server
 * line, connection string and failure text together. The ODBC tests compare both connection forms
 * against one shared option list. The deployment tests write a temporary file per case, and the
 * role test maps login names to the expected rights.
 */
#include "app/session.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Unlike the list in session.cpp, this copy starts with ";SSLmode=allow;", so it can be appended
// right after a driver-form PWD value; the ODBC test strips that prefix to get the options the
// data-source form receives.
const QString kDriverOptions = QStringLiteral(
    ";SSLmode=allow;ReadOnly=0;Protocol=7.4;FakeOidIndex=0;ShowOidColumn=0;RowVersioning=0;ShowSystemTables=0;"
    "Fetch=100;UnknownSizes=0;MaxVarcharSize=255;MaxLongVarcharSize=8190;Debug=0;CommLog=0;UseDeclareFetch=0;"
    "TextAsLongVarchar=1;UnknownsAsLongVarchar=0;BoolsAsChar=1;Parse=0;ExtraSysTablePrefixes=;LFConversion=1;"
    "UpdatableCursors=1;TrueIsMinus1=0;BI=0;ByteaAsLongVarBinary=1;UseServerSidePrepare=1;LowerCaseIdentifier=0;"
    "D6=-101;OptionalErrors=0;XaOpt=1");

// One row per argument list: login and password feed only connectionString, and the four texts
// after them are the expected outputs.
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
    // SCOPED_TRACE tags each failure with the arguments joined by '|', so an empty argument shows
    // as nothing beside a bar, as in "|qor".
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
    // The first Deployment is built in braces as {password, access code}; the last case shows that
    // a driver-form string passes through unchanged, so its options are not added a second time.
    const std::vector<std::pair<QString, QString>> cases = {
        {startupConnectionString({"plemzok", "5382"}), "DSN=qor_erp_dev;UID=sys;PWD=plemzok;" + options},
        {connectionString(targetFromArguments({"plant"}), "econom", "p;w"), "DSN=plant;UID=econom;PWD={p;w};" + options},
        {connectionString(targetFromArguments({"", "qor"}), "a", "b"), "DSN=;UID=a;PWD=b;" + options},
        {driverForm, driverForm},
    };
    for (const auto& [connection, odbc] : cases) EXPECT_EQ(odbcConnectionString(connection), odbc) << connection.toStdString();
}

TEST(CommandLine, StartupUsesTheBuiltInAccountWithTheSitesPassword) {
    // A password holding ';' and '=' stays raw in the provider string, and only the ODBC form
    // braces it.
    const QString provider = startupConnectionString({QStringLiteral("se;cr=et"), QStringLiteral("1")});
    EXPECT_EQ(provider, QStringLiteral("Provider=MSDASQL.1;Password=se;cr=et;Persist Security Info=True;User ID=sys;"
                                       "Data Source=qor_erp_dev"));
    EXPECT_TRUE(odbcConnectionString(provider).startsWith(QStringLiteral("DSN=qor_erp_dev;UID=sys;PWD={se;cr=et};")));
}

TEST(Deployment, ConfigurationFile) {
    struct Case {
        const char* what;
        QByteArray content;  // null: no file
        QString password, code, error;
    };
    // Each error text is a fragment: the check below requires only it and the path to appear in
    // the message, so the wording around them may change.
    const Case cases[] = {
        {"both keys", "builtin_password=plemzok\naccess_code=5382\n", "plemzok", "5382", ""},
        {"comments, blanks, CR LF, unknown keys", "# site\r\n\r\n  access_code = 7391 \r\nother=1\r\nbuiltin_password=a=b#c\r\n",
         "a=b#c", "7391", ""},
        {"no access code", "builtin_password=x\n", "x", "", "не задано: access_code."},
        {"empty values", "builtin_password=\naccess_code=  \n", "", "", "не задано: builtin_password, access_code."},
        {"no file", QByteArray(), "", "", "Не удалось прочитать файл настройки"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh temporary folder per case means the "no file" case really finds none, whatever
        // earlier cases wrote.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qor-erp.conf"));
        if (!c.content.isNull()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        const DeploymentRead r = readDeployment(path);
        EXPECT_EQ(r.deployment.builtInPassword, c.password);
        EXPECT_EQ(r.deployment.accessCode, c.code);
        if (c.error.isEmpty()) EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        else EXPECT_TRUE(r.error.contains(c.error) && r.error.contains(path)) << r.error.toStdString();
    }
}

TEST(Deployment, PathFromTheEnvironmentOrTheSystemFolder) {
    // The variable is saved first and restored at the end so the test does not change the
    // environment of tests run after it; an unset or empty earlier value leaves it unset.
    const QByteArray saved = qgetenv("QOR_ERP_CONFIG");
    qputenv("QOR_ERP_CONFIG", "/srv/plant/qor-erp.conf");
    EXPECT_EQ(deploymentConfigPath(), QStringLiteral("/srv/plant/qor-erp.conf"));
    qunsetenv("QOR_ERP_CONFIG");
    EXPECT_EQ(deploymentConfigPath(), QStringLiteral("/etc/qor-erp/qor-erp.conf"));
    if (!saved.isEmpty()) qputenv("QOR_ERP_CONFIG", saved);
}

TEST(LoginRoles, RightsByLogin) {
    // Braced in field order journalAdd, journalControls, references, so acceptors keep only the
    // journal's controls.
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
