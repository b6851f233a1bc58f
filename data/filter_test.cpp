/*
 * Tests filter parsing and evaluation against a seven-row table held in memory. Rows answers the
 * FilterColumns calls from plain strings, sample fills it, and matching parses a filter once and
 * collects the indices of the rows that match. The cases cover each operator, each column kind and
 * literal form, filters built from typed search text, refused texts and sort key parsing.
 */
#include "filter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A small table: name (text), qty (numeric), d (date), flag (boolean).
class Rows : public FilterColumns {
public:
    // Every value is held as text; only the name column can be null, through nullName.
    struct Row {
        QString name, qty, d, flag;
        bool nullName = false;
    };
    std::vector<Row> rows;
    // Names resolve without regard to case, so "QTY" finds column 1.
    int columnIndex(const QString& n) const override {
        const QString l = n.toLower();
        if (l == QLatin1String("name")) return 0;
        if (l == QLatin1String("qty")) return 1;
        if (l == QLatin1String("d")) return 2;
        if (l == QLatin1String("flag")) return 3;
        return -1;
    }
    ColumnKind columnKind(int c) const override {
        static const ColumnKind k[] = {ColumnKind::Text, ColumnKind::Decimal, ColumnKind::Date, ColumnKind::Boolean};
        return k[c];
    }
    bool isNull(int c, int r) const override { return c == 0 && rows[size_t(r)].nullName; }
    QStringView text(int c, int r) const override {
        const Row& row = rows[size_t(r)];
        return c == 0 ? row.name : c == 1 ? row.qty : c == 2 ? row.d : row.flag;
    }
    // The returned view points into one shared cache, so it stays valid only until the next folded
    // call.
    QStringView folded(int c, int r) const override {
        cache_ = text(c, r).toString().toLower();
        return cache_;
    }
    // number parses the text on every call; every qty text uses a decimal point.
    double number(int c, int r) const override { return text(c, r).toDouble(); }

private:
    mutable QString cache_;
};

Rows sample() {
    Rows t;
    // Row 6 has an empty, null name and qty 7, so it drops out of every name filter but still
    // counts in qty filters, as in "qty <> 10".
    t.rows = {{"Краска RAL 9003", "10", "2024-03-05", "1"},
              {"краситель", "2.5", "2024-03-06", "0"},
              {"Лист 2мм", "100", "2024-02-01", "0"},
              {"O'Brien 50%", "9", "2024-03-05", "1"},
              {"ab_cd", "-1", "2023-12-31", "0"},
              {"abxcd", "0", "2023-12-31", "0"},
              {"", "7", "2024-01-01", "0", true}};
    return t;
}

QList<int> matching(const Rows& t, const QString& filter) {
    FilterExpression e(filter, t);
    QList<int> out;
    for (int r = 0; r < int(t.rows.size()); ++r)
        if (e.matches(r)) out << r;
    return out;
}

TEST(Filter, Expressions) {
    const Rows t = sample();
    struct Case {
        QString filter;
        QList<int> rows;
    };
    // "qty > 9" leaves out row 3, which holds exactly 9; "qty = 2,5" relies on the decimal comma
    // fallback; "not qty > 0" gives rows 4 and 5 (-1 and 0), while row 6 with 7 stays out.
    const Case cases[] = {
        {QStringLiteral("name like 'КРАС%'"), {0, 1}},               // Cyrillic without regard to case
        {QStringLiteral("name like '%ра%'"), {0, 1}},
        {QStringLiteral("name like '%мм'"), {2}},
        {QStringLiteral("name like 'Лист 2мм'"), {2}},
        {QStringLiteral("name like '%'"), {0, 1, 2, 3, 4, 5}},       // a null never matches
        {QStringLiteral("qty > 9"), {0, 2}},                          // numeric, not text order
        {QStringLiteral("qty >= 9"), {0, 2, 3}},
        {QStringLiteral("qty < 0"), {4}},
        {QStringLiteral("qty <= 0"), {4, 5}},
        {QStringLiteral("qty = 2,5"), {1}},
        {QStringLiteral("qty <> 10"), {1, 2, 3, 4, 5, 6}},
        {QStringLiteral("d = '05.03.2024'"), {0, 3}},
        {QStringLiteral("d > '2024-03-01'"), {0, 1, 3}},
        {QStringLiteral("flag = 1"), {0, 3}},
        {QStringLiteral("flag = true"), {0, 3}},
        {QStringLiteral("qty > 5 and name like 'к%'"), {0}},
        {QStringLiteral("qty < 0 or qty > 50"), {2, 4}},
        {QStringLiteral("(qty < 0 or qty > 50) and name like '%мм%'"), {2}},
        {QStringLiteral("qty > 5 AND (name like 'л%' OR name like 'o%')"), {2, 3}},
        {QStringLiteral("not qty > 0"), {4, 5}},
        {QStringLiteral("name = 'КРАСИТЕЛЬ'"), {1}},
    };
    for (const Case& c : cases) EXPECT_EQ(matching(t, c.filter), c.rows) << c.filter.toStdString();
}

// Each typed text goes through likePrefixFilter, so apostrophes, percent signs and brackets must
// match as themselves: "ab%" needs a name that starts with those three characters, and none does.
TEST(Filter, TypedSearchTextMatchesLiterally) {
    const Rows t = sample();
    struct Case {
        QString typed;
        QList<int> rows;
    };
    const Case cases[] = {
        {QStringLiteral("O'Br"), {3}},
        {QStringLiteral("O'Brien 50%"), {3}},
        {QStringLiteral("ab_"), {4}},   // '_' is no wildcard: "abxcd" does not match
        {QStringLiteral("ab%"), {}},    // nor is a typed '%'
        {QStringLiteral("["), {}},
        {QStringLiteral("'"), {}},
        {QStringLiteral("кра"), {0, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matching(t, likePrefixFilter(QStringLiteral("name"), c.typed)), c.rows) << c.typed.toStdString();
    }
    EXPECT_EQ(matching(t, likeAnywhereFilter(QStringLiteral("name"), QStringLiteral("50%"))), QList<int>{3});
    EXPECT_EQ(matching(t, likeAnywhereFilter(QStringLiteral("name"), QStringLiteral("RAL"))), QList<int>{0});
}

TEST(Filter, BadTextsAreRefusedWithAReadableError) {
    const Rows t = sample();
    // There is one text for each refusal the parser makes: unknown column, unclosed string,
    // missing closing parenthesis, missing value, missing operator and trailing text.
    const char* bad[] = {"nosuch = 1", "name like 'abc", "(qty > 1", "qty >", "qty 5", "qty > 1 garbage"};
    for (const char* b : bad) EXPECT_THROW(FilterExpression(QString::fromUtf8(b), t), std::invalid_argument) << b;
}

TEST(Filter, SortKeys) {
    const Rows t = sample();
    // The third key's column is not checked; its direction shows that ASC is read as ascending.
    auto keys = parseSort(QStringLiteral("name, qty DESC, d ASC"), t);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].column, 0);
    EXPECT_FALSE(keys[0].descending);
    EXPECT_EQ(keys[1].column, 1);
    EXPECT_TRUE(keys[1].descending);
    EXPECT_FALSE(keys[2].descending);
    EXPECT_THROW(parseSort(QStringLiteral("nosuch"), t), std::invalid_argument);
}

}  // namespace
