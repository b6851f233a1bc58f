#pragma once
// The libpq side of the benchmarks that hold the program against the same texts sent straight
// through libpq: one connection, statements sent as text, anything the server refuses ends the run.
#include <libpq-fe.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "bench_support.h"
#include "datamodule.h"

namespace bench {

class Libpq {
public:
    explicit Libpq(const QString& db) : pg_(PQconnectdb(libpqString(db).constData())) {
        if (PQstatus(pg_) != CONNECTION_OK) fail();
    }
    ~Libpq() { PQfinish(pg_); }
    Libpq(const Libpq&) = delete;
    Libpq& operator=(const Libpq&) = delete;

    // A statement or query; what a query returns is read, its bytes counted in `touched`.
    void exec(const char* sql) {
        PGresult* r = PQexec(pg_, sql);
        if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK) fail();
        const int rows = PQntuples(r), cols = PQnfields(r);
        for (int i = 0; i < rows; ++i)
            for (int c = 0; c < cols; ++c) touched += size_t(PQgetlength(r, i, c));
        PQclear(r);
    }
    void exec(const QByteArray& sql) { exec(sql.constData()); }
    void exec(const QString& sql) { exec(sql.toUtf8()); }

    // The first value of a query's first row; empty when it returns no row.
    QString value(const QString& sql) {
        PGresult* r = PQexec(pg_, sql.toUtf8().constData());
        const QString v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        PQclear(r);
        return v;
    }

    // The texts the program sent, again, in one transaction.
    void replay(const QList<QByteArray>& texts) {
        exec("begin");
        for (const QByteArray& t : texts) exec(t);
        exec("commit");
    }

    PGconn* handle() const { return pg_; }
    size_t touched = 0;  // bytes of the values read

private:
    [[noreturn]] void fail() {
        std::fprintf(stderr, "libpq: %s\n", PQerrorMessage(pg_));
        std::exit(1);
    }
    PGconn* pg_;
};

// What the program sent (statements and queries), in order, as libpq sends it again.
inline QList<QByteArray> sentTexts(const StatementObserver& observer) {
    QList<QByteArray> texts;
    for (const StatementObserver::Entry& e : observer.entries) texts << e.text.toUtf8();
    return texts;
}

// The two sides take turns, one command each a round, so both meet the same state of the machine
// (scheduler, caches); the first round only warms up. Each side returns its milliseconds.
struct SideBySide {
    std::vector<double> program, libpq;
    double ratio() const { return median(program) / median(libpq); }
};
inline SideBySide sideBySide(int rounds, const std::function<double()>& program, const std::function<double()>& libpq) {
    SideBySide times;
    for (int round = 0; round <= rounds; ++round) {
        const double programMs = program();
        const double libpqMs = libpq();
        if (round == 0) continue;
        times.program.push_back(programMs);
        times.libpq.push_back(libpqMs);
    }
    return times;
}

}  // namespace bench
