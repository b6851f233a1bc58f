#include "app/login.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/login_view.h"
#include "app/main_window.h"
#include <QLineEdit>
#include <QPushButton>
#include "app/settings.h"
#include "data/datamodule.h"
#include "shopfloor/journal.h"
#include "test_db.h"

namespace {

const BuildStamp kBuild{20240325, 15 * 3600 + 14 * 60 + 39};

class VersionCheck : public DbTest {
protected:
    TForm23& login = forms.get<TForm23>();
    VersionCheck() {
        login.build = kBuild;
        // the test's login registers builds as the built-in account does
        exec(QStringLiteral("grant execute on function public.register_build(integer, integer) to %1").arg(TestCluster::get().login));
    }
    void setVer(int d, int t, const QString& delim = QStringLiteral(".")) {
        exec(QStringLiteral("delete from ver"));
        exec(QStringLiteral("insert into ver(d, t, delim) values (%1, %2, '%3')").arg(d).arg(t).arg(delim));
    }
    QString stored() { return scalar(QStringLiteral("select d || '.' || t || '.' || coalesce(delim, '<null>') from ver")); }
};

struct VerCase {
    const char* name;
    int d, t;
    bool ends;       // the running build is older: message and end
    bool written;    // the running build is newer: it registers itself
};

TEST_F(VersionCheck, AgainstTheStampInVer) {
    const std::vector<VerCase> cases = {
        {"older date in ver", 20240301, 80000, false, true},
        {"same date, earlier time in ver", 20240325, 54878, false, true},
        {"equal", 20240325, 54879, false, false},
        {"same date, later time in ver", 20240325, 54880, true, false},
        {"newer date in ver", 20240326, 0, true, false},
    };
    for (const VerCase& c : cases) {
        SCOPED_TRACE(c.name);
        setVer(c.d, c.t);
        clearSent();
        login.closeTimerOn = false;
        login.programEnded = false;
        if (c.ends) ui.expectError(kVersionMismatch);
        bool ok = false;
        EXPECT_TRUE(run([&] { ok = login.versionCheck(); }));
        ui.verify();
        EXPECT_EQ(ok, !c.ends);
        EXPECT_EQ(login.programEnded, c.ends);
        EXPECT_EQ(login.closeTimerOn, c.ends);
        EXPECT_EQ(stored(), c.written ? QStringLiteral("20240325.54879..") : QStringLiteral("%1.%2..").arg(c.d).arg(c.t));
        EXPECT_TRUE(sent().isEmpty()) << sent().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(dm.ver.active());
        EXPECT_EQ(forms.get<TForm1>().buildDate, kBuild.date);
        EXPECT_EQ(forms.get<TForm1>().buildTime, kBuild.time);
    }
}

TEST_F(VersionCheck, EmptyVerGetsTheStampAndThePointStays) {
    exec(QStringLiteral("delete from ver"));
    dm.delimiter = QStringLiteral("#");
    EXPECT_TRUE(run([&] { EXPECT_TRUE(login.versionCheck()); }));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || ':' || d || '.' || t from ver group by d, t")),
              QStringLiteral("1:20240325.54879"));
    // No stored delimiter: decimals keep the point instead of losing their separator.
    EXPECT_EQ(dm.delimiter, QStringLiteral("."));
    EXPECT_EQ(dm.dec(QStringLiteral("12,5")), QStringLiteral("12.5"));
}

// A login that may not register builds (every login but the built-in one and the administrators)
// only compares: a newer build runs, writes nothing, and the stamp waits for the built-in account.
TEST_F(VersionCheck, AnOrdinaryLoginOnlyCompares) {
    exec(QStringLiteral("revoke execute on function public.register_build(integer, integer) from %1").arg(TestCluster::get().login));
    setVer(20240301, 80000);
    bool ok = false;
    EXPECT_TRUE(run([&] { ok = login.versionCheck(); }));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(login.programEnded);
    EXPECT_EQ(stored(), QStringLiteral("20240301.80000.."));
    // nor can it write the stamp itself
    ui.expectMessageContaining(QStringLiteral("permission denied"), QStringLiteral("Ошибка"), Icon::Error);
    EXPECT_FALSE(run([&] { dm.cmd_all.execute(sql::statement("update ver set d={}", sql::id(20990101))); }));
    ui.verify();
}

// The delimiter goes unquoted into every decimal: the database refuses anything but ".", and a
// database built without that check is refused by the program, which then ends.
TEST_F(VersionCheck, OnlyThePointIsTakenAsTheDelimiter) {
    exec(QStringLiteral("alter table ver drop constraint ver_delim_point"));
    for (const QString& bad : {QStringLiteral(","), QStringLiteral(";"), QStringLiteral("1"), QStringLiteral(",."), QStringLiteral(" ")}) {
        SCOPED_TRACE(bad.toStdString());
        setVer(kBuild.date, kBuild.time, bad);
        dm.delimiter = QStringLiteral(".");
        login.programEnded = false;
        ui.expectError(delimiterRefusedMessage(bad));
        bool ok = true;
        EXPECT_TRUE(run([&] { ok = login.versionCheck(); }));
        ui.verify();
        EXPECT_FALSE(ok);
        EXPECT_TRUE(login.programEnded);
        EXPECT_EQ(dm.delimiter, QStringLiteral("."));
        EXPECT_FALSE(dm.ver.active());
    }
}

// A theme port that knows two themes.
class FakeThemes : public Themes {
public:
    QString current = QStringLiteral("Windows");
    QStringList available() const override { return {QStringLiteral("Fusion"), QStringLiteral("Windows")}; }
    bool apply(const QString& name) override {
        if (!available().contains(name)) return false;
        current = name;
        return true;
    }
    QString active() const override { return current; }
};

TEST_F(VersionCheck, ActivationSetsCaptionServerLineAndTheme) {
    setVer(20200101, 0);
    FakeThemes themes;
    themes.current = QStringLiteral("Fusion");
    login.themes = &themes;
    login.target = targetFromArguments({QStringLiteral("db1"), QStringLiteral("plant")});
    EXPECT_TRUE(run([&] { login.onActivate(); }));
    EXPECT_EQ(login.Caption, QStringLiteral("Авторизация (build: 20240325.54879)"));
    EXPECT_EQ(login.serverText, QStringLiteral("Сервер: db1, БД: plant"));
    EXPECT_EQ(login.themeNames, (QStringList{"Fusion", "Windows"}));
    EXPECT_EQ(login.theme, QStringLiteral("Fusion"));

    // A newer build in the database: the message, and nothing else of the activation.
    setVer(20990101, 0);
    login.Caption = QStringLiteral("Авторизация");
    ui.expectError(kVersionMismatch);
    EXPECT_TRUE(run([&] { login.onActivate(); }));
    EXPECT_TRUE(login.programEnded);
    EXPECT_EQ(login.Caption, QStringLiteral("Авторизация"));
}

TEST_F(VersionCheck, ChosenThemeIsAppliedAndSaved) {
    FakeThemes themes;
    QTemporaryDir dir;
    login.themes = &themes;
    login.settingsPath = dir.filePath(QStringLiteral("t_style.txt"));
    EXPECT_TRUE(run([&] { login.onThemeChosen(QStringLiteral("Fusion")); }));
    EXPECT_EQ(themes.current, QStringLiteral("Fusion"));
    QFile f(login.settingsPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Fusion\r\n"));
}

}  // namespace

namespace {

// The login over the test cluster's data source qor_erp_dev (the demo plant with its logins).
class Login : public DbTest {
protected:
    TForm23& login = forms.get<TForm23>();
    TForm45& journal = forms.get<TForm45>();
    TForm1& main = forms.get<TForm1>();
    Login() {
        login.target = targetFromArguments({});
        // A site's own access code: the one the program was first shipped with is nothing special.
        login.setDeployment({QStringLiteral("plemzok"), QStringLiteral("7391")});
        journal.shift = 3;
    }
};

struct RoleCase {
    QString login, password;
    QString sessionLogin;
    bool references, journalAdd, journalControls;
};

TEST_F(Login, EachRoleGetsItsRightsAndTheMainWindow) {
    const std::vector<RoleCase> cases = {
        // The password box left at the access code: the built-in account, whatever the login says.
        {"kontroler1", "7391", "sys", true, true, true},
        {"", " 7391 ", "sys", true, true, true},
        {" master ", " master ", "master", true, true, true},
        {"kontroler1", "kontroler1", "kontroler1", false, false, true},
        {"  econom", "econom  ", "econom", false, false, false},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.login.toStdString());
        login.login = c.login;
        login.password = c.password;
        login.programEnded = false;
        journal.shift = 3;
        bool shown = false;
        ui.onShow<TForm1>([&](TForm1& m) {
            shown = true;
            EXPECT_EQ(m.Caption, QStringLiteral("QOR.ERP (Data Source: qor_erp_dev)"));
            EXPECT_EQ(m.referencesEnabled, c.references);
            EXPECT_EQ(m.menuEnabled(QStringLiteral("Справочники")), c.references);
            EXPECT_EQ(journal.addRight, c.journalAdd);
            EXPECT_EQ(journal.controlsEnabled, c.journalControls);
            EXPECT_EQ(journal.shift, 1);
            EXPECT_EQ(journal.login, c.sessionLogin);
            // The connection is the login's own, and the journal's lists open (their "OK" is set).
            EXPECT_EQ(dm.control(sql::statement("select current_user as u")).text(QStringLiteral("u")), c.sessionLogin);
            dm.Smena1.setParam(QStringLiteral("data"), QDate::currentDate());
            EXPECT_NO_THROW(dm.Smena1.open());
            dm.Smena1.close();
        });
        EXPECT_TRUE(run([&] { login.onLogin(); }));
        ui.verify();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(login.programEnded);
        if (c.sessionLogin == QLatin1String("sys")) {
            EXPECT_EQ(journal.password, QStringLiteral("plemzok"));
        }
    }
}

// A data source registered without the driver options the program relies on (booleans as 1/0,
// long texts whole): the login's connection sets them itself.
TEST_F(Login, DataSourceWithoutTheProgramsDriverOptions) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("odbc.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const TestCluster& cl = TestCluster::get();
        f.write(QStringLiteral("[qor_plain]\nDriver=PostgreSQL Unicode\nServername=%1\nPort=%2\nDatabase=%3\n"
                               "SSLmode=disable\nBoolsAsChar=0\nTextAsLongVarchar=0\nMaxVarcharSize=10\n"
                               "MaxLongVarcharSize=10\nUnknownsAsLongVarchar=0\nUseDeclareFetch=1\nFetch=2\n")
                    .arg(cl.host, cl.port, db.name)
                    .toUtf8());
    }
    const QByteArray saved = qgetenv("ODBCINI");
    qputenv("ODBCINI", ini.toUtf8());
    login.target = targetFromArguments({QStringLiteral("qor_plain")});
    login.login.clear();
    login.password = login.deployment.accessCode;
    ui.onShow<TForm1>([&](TForm1&) {
        DataSet& q = dm.control(sql::statement("select repeat('абв', 100) as t, true as b, false as f, "
                                               "(select string_agg(marka, ';' order by id) from "
                                               "cmn_inventory_items.inventory_items) as items"));
        EXPECT_EQ(q.text(QStringLiteral("t")).size(), 300);
        EXPECT_EQ(q.text(QStringLiteral("b")), QStringLiteral("1"));
        EXPECT_EQ(q.text(QStringLiteral("f")), QStringLiteral("0"));
        EXPECT_GT(q.text(QStringLiteral("items")).size(), 255);
        dm.Control.close();
        dm.inventory_items.open();
        EXPECT_EQ(dm.inventory_items.recordCount(), int(scalar(QStringLiteral(
                      "select count(*) from cmn_inventory_items.inventory_items where id <> 0")).toInt()));
        dm.inventory_items.close();
    });
    EXPECT_TRUE(run([&] { login.onLogin(); }));
    if (saved.isEmpty()) qunsetenv("ODBCINI");
    else qputenv("ODBCINI", saved);
    ui.verify();
}

TEST_F(Login, FailedConnectionNamesTheTargetAndEnds) {
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{}, "Подключение к БД отсутсвует (Data Source: qor_erp_dev)"},
        {{"no_such_source"}, "Подключение к БД отсутсвует (Data Source: no_such_source)"},
        {{"127.0.0.1", "no_such_db"}, "Подключение к БД отсутсвует (сервер: 127.0.0.1, БД: no_such_db)"},
    };
    for (const auto& [arguments, message] : cases) {
        SCOPED_TRACE(message.toStdString());
        login.target = targetFromArguments(arguments);
        login.login = QStringLiteral("master");
        login.password = QStringLiteral("wrong password");
        login.programEnded = false;
        ui.expectError(message);
        EXPECT_TRUE(run([&] { login.onLogin(); }));
        ui.verify();
        EXPECT_TRUE(login.programEnded);
        EXPECT_EQ(main.Caption, mainWindowCaption(login.target));
    }
}

}  // namespace

namespace {

// The window as the user meets it: empty login, the access code masked, Enter logs in, Esc ends.
TEST_F(Login, WindowBoxesAndCancel) {
    TForm23View view(login);
    EXPECT_TRUE(view.loginBox->text().isEmpty());
    EXPECT_EQ(view.passwordBox->text(), QStringLiteral("7391"));
    EXPECT_EQ(view.passwordBox->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(view.enterButton->isDefault());
    EXPECT_FALSE(login.programEnded);
    view.reject();  // Esc or the frame's close button
    EXPECT_TRUE(login.programEnded);
}

}  // namespace
