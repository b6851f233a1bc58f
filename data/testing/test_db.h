#pragma once
// A fresh database per test, cloned from a template that schema/apply.sh built once per test run
// in the throw-away cluster (`./qor _testcluster start`).
#include <QString>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

#include "datamodule.h"
#include "forms.h"
#include "scripted_ui.h"

struct TestCluster {
    QString host, port;
    QString user, password;    // the cluster's superuser: creates and drops the test databases
    QString login, loginPassword;  // an ordinary login of the client's group, as a user connects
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
    // Connection string of the cluster's ordinary test login (or of `login`/`password`).
    QString odbc() const;
    QString odbc(const QString& login, const QString& password) const;
    // Connection string of the superuser, for preparing and checking what the program cannot do.
    QString adminOdbc() const;
    // Runs a statement as the superuser outside this database (for what cannot be done from inside,
    // such as closing it to new connections).
    void clusterExec(const QString& sql) const;
};

// The usual fixture: a fresh demo database, the data module connected to it as an ordinary login
// (a right the client's group lacks fails the test), a scripted person and the window registry; the
// observer records every text the module sends.
class DbTest : public ::testing::Test {
protected:
    explicit DbTest(Template from = Template::Demo);
    ~DbTest() override;

    TestDb db;
    TDataModule6 dm;
    ScriptedUi ui;
    StatementObserver observer;
    Forms forms{dm, ui};

    // A separate connection (the superuser's) for preparing the database and checking what landed,
    // outside whatever the module has open.
    QString scalar(const QString& sql);
    int count(const QString& from_where);  // "select count(*) from " + from_where
    void exec(const QString& sql);
    // Runs a command the way a window's button does: one transaction, a database error rolled back
    // and shown in the error box (which the script must expect). False when the command failed.
    bool run(const std::function<void()>& command) { return forms.run(command); }

    // Two workstations at once, in the manner of the server's own isolation tests: `first` runs
    // inside an open command of this workstation, so its locks are held; `second` (a command of
    // another workstation) starts in its own thread and must come to wait for one of them; then the
    // first commits and the second goes on with what the first left. False when the second never
    // waited.
    bool interleave(const std::function<void()>& first, const std::function<void()>& second);

    // The server ends the data module's session, as a restart or an administrator would; the module
    // learns of it from its next statement.
    void cutOffModule();

    QStringList sent() const { return observer.sent(); }
    void clearSent() { observer.clear(); }

private:
    std::unique_ptr<Connection> check_;
    Connection& checker();
};

// Another workstation on the test's database: its own data module, connected as the same ordinary
// login, its own scripted person and its own windows.
class Workstation {
public:
    explicit Workstation(const TestDb& db) { dm.connect(db.odbc()); }
    ~Workstation() { dm.disconnect(); }
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;

    TDataModule6 dm;
    ScriptedUi ui;
    Forms forms{dm, ui};
};

class BaseDbTest : public DbTest {
protected:
    BaseDbTest() : DbTest(Template::Base) {}
};
