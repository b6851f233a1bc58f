#pragma once
// Checks shared by the store tests.
#include <QString>

// The movement log and the stock rows agree: for every store and item the log's changes add up to
// what the rows hold. The query names the pairs that disagree; empty when the books agree.
inline const QString kBooksDisagree = QStringLiteral(
    "select coalesce(string_agg(id_stock || '/' || id_ii || ': ' || coalesce(s.c, 0) || ' <> ' || coalesce(m.c, 0), '; '), "
    "'') from (select id_stock, id_ii, sum(count) as c from stk_stocks.stock group by 1, 2) s full join (select id_stock, "
    "id_ii, sum(cnt) as c from stk_stocks.stk_move group by 1, 2) m using (id_stock, id_ii) where coalesce(s.c, 0) <> "
    "coalesce(m.c, 0)");

#include <QStringList>
#include <string>

// Statements one per line, for comparisons that print readably when they fail.
inline std::string statements(const QStringList& list) { return list.join(QLatin1Char('\n')).toStdString(); }

#include <QThread>
#include <functional>
#include <thread>

#include "data/datamodule.h"

// The sessions of the test database that wait for a lock (for DbTest::count).
inline const QString kLockWaiters =
    QStringLiteral("pg_stat_activity where datname = current_database() and wait_event_type = 'Lock'");

// Two workstations at once: `first` runs inside an open step of `dm`, so its locks are held;
// `second` starts in its own thread and must come to wait for one of them (`lockWaiters` counts the
// waiting sessions); then the first step ends and the second finishes. False when the second never
// waited.
inline bool interleave(TDataModule6& dm, const std::function<void()>& first, const std::function<void()>& second,
                       const std::function<int()>& lockWaiters) {
    dm.beginCommand();
    first();
    std::thread other(second);
    bool waiting = false;
    for (int i = 0; i < 200 && !waiting; ++i) {
        waiting = lockWaiters() > 0;
        if (!waiting) QThread::msleep(25);
    }
    dm.endCommand(true);
    other.join();
    return waiting;
}
