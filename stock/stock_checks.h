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
