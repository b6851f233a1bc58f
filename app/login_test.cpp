#include "app/login.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/settings.h"
#include "data/datamodule.h"
#include "shopfloor/journal.h"
#include "test_db.h"

namespace {

const BuildStamp kBuild{20240325, 15 * 3600 + 14 * 60 + 39};

class VersionCheck : public DbTest {
protected:
    TForm23& login = forms.get<TForm23>();
    VersionCheck() { login.build = kBuild; }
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
        EXPECT_TRUE(forms.run([&] { ok = login.versionCheck(); }));
        ui.verify();
        EXPECT_EQ(ok, !c.ends);
        EXPECT_EQ(login.programEnded, c.ends);
        EXPECT_EQ(login.closeTimerOn, c.ends);
        EXPECT_EQ(stored(), c.written ? QStringLiteral("20240325.54879..") : QStringLiteral("%1.%2..").arg(c.d).arg(c.t));
        EXPECT_EQ(sent().size(), c.written ? 1 : 0) << sent().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(dm.ver.active());
        EXPECT_EQ(forms.get<TForm1>().buildDate, kBuild.date);
        EXPECT_EQ(forms.get<TForm1>().buildTime, kBuild.time);
    }
}

TEST_F(VersionCheck, EmptyVerGetsTheStampAndThePointStays) {
    exec(QStringLiteral("delete from ver"));
    dm.delimiter = QStringLiteral("#");
    EXPECT_TRUE(forms.run([&] { EXPECT_TRUE(login.versionCheck()); }));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || ':' || d || '.' || t from ver group by d, t")),
              QStringLiteral("1:20240325.54879"));
    // No stored delimiter: decimals keep the point instead of losing their separator.
    EXPECT_EQ(dm.delimiter, QStringLiteral("."));
    EXPECT_EQ(dm.dec(QStringLiteral("12,5")), QStringLiteral("12.5"));
}

TEST_F(VersionCheck, StoresTheDatabaseDelimiter) {
    setVer(kBuild.date, kBuild.time, QStringLiteral(","));
    EXPECT_TRUE(forms.run([&] { login.versionCheck(); }));
    EXPECT_EQ(dm.delimiter, QStringLiteral(","));
    EXPECT_EQ(dm.dec(QStringLiteral("12.5")), QStringLiteral("12,5"));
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
    EXPECT_TRUE(forms.run([&] { login.onActivate(); }));
    EXPECT_EQ(login.Caption, QStringLiteral("Авторизация (build: 20240325.54879)"));
    EXPECT_EQ(login.serverText, QStringLiteral("Сервер: db1, БД: plant"));
    EXPECT_EQ(login.themeNames, (QStringList{"Fusion", "Windows"}));
    EXPECT_EQ(login.theme, QStringLiteral("Fusion"));

    // A newer build in the database: the message, and nothing else of the activation.
    setVer(20990101, 0);
    login.Caption = QStringLiteral("Авторизация");
    ui.expectError(kVersionMismatch);
    EXPECT_TRUE(forms.run([&] { login.onActivate(); }));
    EXPECT_TRUE(login.programEnded);
    EXPECT_EQ(login.Caption, QStringLiteral("Авторизация"));
}

TEST_F(VersionCheck, ChosenThemeIsAppliedAndSaved) {
    FakeThemes themes;
    QTemporaryDir dir;
    login.themes = &themes;
    login.settingsPath = dir.filePath(QStringLiteral("t_style.txt"));
    login.onThemeChosen(QStringLiteral("Fusion"));
    EXPECT_EQ(themes.current, QStringLiteral("Fusion"));
    QFile f(login.settingsPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Fusion\r\n"));
}

}  // namespace
