/*
 * This file gives each test its own database in a throw-away PostgreSQL cluster. TestCluster::get
 * reads the cluster's settings once per process from the file named by QOR_TEST_ENV. A single
 * superuser connection to the postgres database creates and drops the per-test databases, which
 * are cloned from a template. DbTest connects the data module as the ordinary login and opens a
 * second, superuser connection only when a test first prepares or checks data. cutOffModule and
 * interleave use that second connection to watch the server while they end a session or make two
 * workstations contend for locks.
 */
#include "test_db.h"

#include <QFile>
#include <QThread>
#include <QTextStream>
#include <atomic>
#include <thread>
#include <unistd.h>

const TestCluster& TestCluster::get() {
    // The lambda runs only once, at the first call. If the file is missing, the empty cluster is
    // kept and every later connection string is built from empty values.
    static TestCluster cluster = [] {
        TestCluster c;
        const QString path = qEnvironmentVariable("QOR_TEST_ENV");
        QFile f(path);
        if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no test cluster: QOR_TEST_ENV=" << path.toStdString()
                          << " (run the tests through ctest or ./qor test)";
            return c;
        }
        QTextStream in(&f);
        while (!in.atEnd()) {
            // Lines such as `export PGPORT='5433'` become key PGPORT and value 5433: "export " is
            // removed here and single quotes are removed below. Lines without '=' are skipped.
            const QString line = in.readLine().trimmed().remove(QStringLiteral("export "));
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq < 0) continue;
            const QString key = line.left(eq), value = line.mid(eq + 1).remove(QLatin1Char('\''));
            if (key == QLatin1String("PGHOST")) c.host = value;
            else if (key == QLatin1String("PGPORT")) c.port = value;
            else if (key == QLatin1String("PGUSER")) c.user = value;
            else if (key == QLatin1String("PGPASSWORD")) c.password = value;
            else if (key == QLatin1String("QOR_TEST_LOGIN")) c.login = value;
            else if (key == QLatin1String("QOR_TEST_PASSWORD")) c.loginPassword = value;
            else if (key == QLatin1String("ODBCSYSINI")) qputenv("ODBCSYSINI", value.toUtf8());
        }
        // A missing login fails the test, but the cluster is still returned.
        if (c.login.isEmpty())
            ADD_FAILURE() << "the test cluster has no ordinary login (QOR_TEST_LOGIN); start it with ./qor test";
        return c;
    }();
    return cluster;
}

QString TestCluster::odbc(const QString& database, const QString& login, const QString& pwd) const {
    // Database, login and password go through odbcValue; host and port are inserted unchanged.
    return QStringLiteral("DRIVER={PostgreSQL UNICODE};DATABASE=%1;SERVER=%2;PORT=%3;UID=%4;PWD=%5;SSLmode=disable;"
                          "BoolsAsChar=1;TextAsLongVarchar=1;UseServerSidePrepare=1;UseDeclareFetch=0;"
                          "MaxLongVarcharSize=8190;Debug=0;CommLog=0")
        .arg(odbcValue(database), host, port, odbcValue(login), odbcValue(pwd));
}

namespace {

// This connection is shared by the whole process and reopened when it has been closed. It sits on
// the postgres database, so the test databases it creates and drops are never its own.
Connection& admin() {
    static Connection c;
    if (!c.isOpen()) {
        const TestCluster& cl = TestCluster::get();
        c.open(cl.odbc(QStringLiteral("postgres"), cl.user, cl.password));
    }
    return c;
}

}  // namespace

TestDb::TestDb(Template from) {
    static std::atomic<int> counter{0};
    // The name is t_<pid>_<n>, for example t_4242_0 and then t_4242_1. The process id keeps
    // parallel test processes apart, and the atomic counter keeps threads within one process
    // apart.
    name = QStringLiteral("t_%1_%2").arg(getpid()).arg(counter++);
    const QString tpl = from == Template::Demo ? QStringLiteral("qor_demo") : QStringLiteral("qor_base");
    // A clone does not inherit the template's datestyle: the program's connections set their own.
    admin().execute(QStringLiteral("create database %1 template %2").arg(name, tpl));
}

TestDb::~TestDb() {
    // `with (force)` ends sessions that are still connected, so the drop does not fail on them.
    const QString drop = QStringLiteral("drop database if exists %1 with (force)").arg(name);
    try {
        try {
            admin().execute(drop);
        } catch (const DbError&) {
            // The server may have been stopped and started again meanwhile: once more over a new
            // connection.
            admin().close();
            // A second failure is caught by the outer handler and recorded as a test failure;
            // nothing is thrown out of the destructor.
            admin().execute(drop);
        }
    } catch (const DbError& e) {
        ADD_FAILURE() << "drop database: " << e.text.toStdString();
    }
}

QString TestDb::odbc() const {
    const TestCluster& c = TestCluster::get();
    return c.odbc(name, c.login, c.loginPassword);
}

void TestDb::clusterExec(const QString& sql) const { admin().execute(sql); }

QString TestDb::adminOdbc() const {
    const TestCluster& c = TestCluster::get();
    return c.odbc(name, c.user, c.password);
}

QString TestDb::odbc(const QString& login, const QString& password) const {
    return TestCluster::get().odbc(name, login, password);
}

// db is declared before dm, so the database exists before the module connects. The observer is
// attached before connect is called.
DbTest::DbTest(Template from) : db(from) {
    dm.observer = &observer;
    try {
        dm.connect(db.odbc());
    } catch (const DbError& e) {
        // A failed connect is recorded and construction goes on, so the test body still runs and
        // reports its own failures.
        ADD_FAILURE() << "connect: " << e.text.toStdString();
    }
}

DbTest::~DbTest() {
    // The module and the checker close their connections here. db is destroyed after these steps.
    dm.disconnect();
    check_.reset();
}

Connection& DbTest::checker() {
    if (!check_) {
        check_ = std::make_unique<Connection>();
        check_->open(db.adminOdbc());
    }
    return *check_;
}

QString DbTest::scalar(const QString& sql) {
    ResultTable t = checker().query(sql);
    // An empty result gives an empty string, which count turns into 0 through toInt.
    if (t.rows == 0 || t.columns.empty()) return QString();
    return t.text(0, 0);
}

int DbTest::count(const QString& fromWhere) {
    return scalar(QStringLiteral("select count(*) from ") + fromWhere).toInt();
}

void DbTest::exec(const QString& sql) { checker().execute(sql); }

void DbTest::cutOffModule() {
    const QString pid = dm.control(sql::statement("select pg_backend_pid() as pid")).text(QStringLiteral("pid"));
    dm.Control.close();
    // Clearing here drops the pid query from what sent() reports.
    clearSent();
    // Waits until the session is gone, so the module's next statement meets a closed connection.
    EXPECT_EQ(scalar(QStringLiteral("select pg_terminate_backend(%1, 10000)").arg(pid)), QStringLiteral("1"));
}

bool DbTest::interleave(const std::function<void()>& first, const std::function<void()>& second) {
    // The open command keeps the locks taken by `first` until endCommand is called.
    dm.beginCommand();
    first();
    std::thread other(second);
    bool waiting = false;
    // There are at most 200 polls, 25 ms apart, which is about 5 seconds.
    for (int i = 0; i < 200 && !waiting; ++i) {
        // The checker only runs a select, so it is never counted among sessions waiting for a Lock
        // event.
        waiting = count(QStringLiteral("pg_stat_activity where datname = current_database() and wait_event_type = 'Lock'")) > 0;
        if (!waiting) QThread::msleep(25);
    }
    // The command commits whether or not a wait was seen, so the second thread can finish before
    // join.
    dm.endCommand(true);
    other.join();
    return waiting;
}
