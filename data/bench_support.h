#pragma once
// What the benchmarks share: a stopwatch, the median of the rounds, and the two ways into the
// cluster named by PGHOST, PGPORT, PGUSER and PGPASSWORD (the program's ODBC string, libpq's).
#include <QString>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "connection.h"
#include "form.h"
#include "ui.h"

namespace bench {

inline double ms(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline QString env(const char* name) { return qEnvironmentVariable(name); }

// The driver form with the options the program itself uses.
inline QString odbcString(const QString& db) {
    return QStringLiteral("DRIVER={PostgreSQL UNICODE};DATABASE=%1;SERVER=%2;PORT=%3;UID=%4;PWD=%5;SSLmode=disable;"
                          "BoolsAsChar=1;TextAsLongVarchar=1;UseServerSidePrepare=1;UseDeclareFetch=0;"
                          "MaxLongVarcharSize=8190;Debug=0;CommLog=0")
        .arg(db, env("PGHOST"), env("PGPORT"), env("PGUSER"), odbcValue(env("PGPASSWORD")));
}

inline QByteArray libpqString(const QString& db) {
    return QStringLiteral("host=%1 port=%2 user=%3 password=%4 dbname=%5")
        .arg(env("PGHOST"), env("PGPORT"), env("PGUSER"), env("PGPASSWORD"), db)
        .toUtf8();
}

// Nobody answers in a benchmark: any box or window means the command did not go the ordinary way,
// and the run ends.
class NoPersonUi : public Ui {
public:
    void message(const QString& text, const QString& caption, Icon) override {
        std::fprintf(stderr, "unexpected message [%s] %s\n", qPrintable(caption), qPrintable(text));
        std::exit(1);
    }
    bool ask(const QString& text, const QString& caption, Icon icon) override {
        message(text, caption, icon);
        return false;
    }
    void showModal(Form& form) override {
        std::fprintf(stderr, "unexpected window %s\n", form.className());
        std::exit(1);
    }
    void busy(bool) override {}
    void progress(int, int) override {}
};

}  // namespace bench
