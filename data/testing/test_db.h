#pragma once
// A fresh database per test, cloned from a template that schema/apply.sh built once per test run
// in the throw-away cluster (`./qor _testcluster start`).
#include <QString>
#include <gtest/gtest.h>
#include <memory>

#include "datamodule.h"
#include "forms.h"
#include "scripted_ui.h"

struct TestCluster {
    QString host, port, user, password;
    static const TestCluster& get();  // read from the file named by QOR_TEST_ENV
    // Driver form with the options the program itself uses.
    QString odbc(const QString& database, const QString& login, const QString& password) const;
};

enum class Template { Base, Demo };

class TestDb {
public:
    explicit TestDb(Template from = Template::Demo);
    ~TestDb();
    TestDb(const TestDb&) = delete;
    TestDb& operator=(const TestDb&) = delete;

    QString name;
    // Connection string of the superuser (or of `login`/`password`).
    QString odbc() const;
    QString odbc(const QString& login, const QString& password) const;
};

// The usual fixture: a fresh demo database, the data module connected to it, a scripted person
// and the window registry; the observer records every text the module sends.
class DbTest : public ::testing::Test {
protected:
    explicit DbTest(Template from = Template::Demo);
    ~DbTest() override;

    TestDb db;
    TDataModule6 dm;
    ScriptedUi ui;
    StatementObserver observer;
    Forms forms{dm, ui};

    // A separate connection for checking what landed, outside whatever the module has open.
    QString scalar(const QString& sql);
    int count(const QString& from_where);  // "select count(*) from " + from_where
    void exec(const QString& sql);
    QStringList sent() const { return observer.sent(); }
    void clearSent() { observer.clear(); }

private:
    std::unique_ptr<Connection> check_;
    Connection& checker();
};

class BaseDbTest : public DbTest {
protected:
    BaseDbTest() : DbTest(Template::Base) {}
};
