/*
 * Table-driven checks of the statement-text helpers; each failure reports the input that produced
 * it.
 */
#include "sql_text.h"

#include <gtest/gtest.h>

namespace {

// One input text and the exact text expected from it.
struct Case {
    const char* in;
    const char* out;
};

TEST(SqlText, DecimalNormaliserWithPointDelimiter) {
    // The last four cases pin down stray separators: only the first is replaced, and a comma is
    // chosen even when a point also appears, as in "3,5.1".
    const Case cases[] = {{"", "0"},       {"12,5", "12.5"}, {"12.5", "12.5"}, {"7", "7"},
                          {"1,2,3", "1.2,3"}, {",5", ".5"},   {"1.2.3", "1.2.3"}, {"3,5.1", "3.5.1"}};
    for (const Case& c : cases)
        EXPECT_EQ(sql::normalizeDecimal(QString::fromUtf8(c.in), QStringLiteral(".")).toStdString(), c.out) << c.in;
}

TEST(SqlText, DecimalNormaliserWithCommaDelimiterAndEmptyDelimiter) {
    EXPECT_EQ(sql::normalizeDecimal(QStringLiteral("12.5"), QStringLiteral(",")), QStringLiteral("12,5"));
    // An empty delimiter deletes the separator, so "12,5" reads as 125.
    EXPECT_EQ(sql::normalizeDecimal(QStringLiteral("12,5"), QString()), QStringLiteral("125"));
}

TEST(SqlText, ComputedDecimalsAreShortestWithAtMost15Digits) {
    struct D {
        double v;
        const char* out;
    };
    // 0.1 + 0.2 and 1/3 show the 15-digit cap; 1e20 and 0.000001 are cases %g writes with an
    // exponent, which the function spells out in plain digits.
    const D cases[] = {{0.0, "0"},          {-0.0, "0"},          {12.5, "12,5"},        {-3.25, "-3,25"},
                       {0.1 + 0.2, "0,3"},  {1.0 / 3.0, "0,333333333333333"}, {100.0, "100"},
                       {123456789012345.0, "123456789012345"}, {1e20, "100000000000000000000"},
                       {0.000001, "0,000001"}, {2.675, "2,675"}};
    for (const D& c : cases) EXPECT_EQ(sql::formatComputed(c.v).toStdString(), c.out) << c.v;
}

TEST(SqlText, RoundingTakesHalvesToEven) {
    struct R {
        double v;
        int places;
        double out;
    };
    // 0.125 and 0.375 are exact in binary, so they test the tie rule at two places; 12.3456 and
    // 98.7648 are not ties and round to nearest.
    const R cases[] = {{0.5, 0, 0.0}, {1.5, 0, 2.0}, {2.5, 0, 2.0}, {-2.5, 0, -2.0},
                       {0.125, 2, 0.12}, {0.375, 2, 0.38}, {12.3456, 2, 12.35}, {98.7648, 2, 98.76}};
    for (const R& c : cases) EXPECT_DOUBLE_EQ(sql::roundTo(c.v, c.places), c.out) << c.v << " to " << c.places;
}

TEST(SqlText, TextLiteralsDoubleApostrophes) {
    EXPECT_EQ(sql::text(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    // A text that closes the literal and adds a statement must stay inside one literal.
    EXPECT_EQ(sql::text(QStringLiteral("x'); drop table ver; --")), QStringLiteral("'x''); drop table ver; --'"));
    EXPECT_EQ(sql::text(QStringLiteral("ООО \"Ромашка\"")), QStringLiteral("'ООО \"Ромашка\"'"));
    EXPECT_EQ(sql::text(QString()), QStringLiteral("''"));
}

TEST(SqlText, DatesAreDayMonthYear) {
    EXPECT_EQ(sql::dateText(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    EXPECT_EQ(sql::dateLiteral(QDate(2026, 12, 31)), QStringLiteral("'31.12.2026'"));
}

TEST(SqlText, TypedNumbersAreCheckedBeforeTheyGoUnquoted) {
    const char* good[] = {"", "0", "12", "12,5", "12.5", ",5", "-3", " 7 "};
    // The bad inputs include an exponent, a second separator, a lone sign and full-width digits.
    const char* bad[] = {"abc", "1,2,3", "1.2.3", "1e5", "12;drop", "--", ",", "-", "１２"};
    for (const char* t : good) EXPECT_TRUE(sql::isDecimalText(QString::fromUtf8(t))) << t;
    for (const char* t : bad) EXPECT_FALSE(sql::isDecimalText(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(sql::isIntegerText(QStringLiteral("42")));
    EXPECT_TRUE(sql::isIntegerText(QStringLiteral("-1")));
    EXPECT_FALSE(sql::isIntegerText(QStringLiteral("4,2")));
    EXPECT_FALSE(sql::isIntegerText(QString()));
    EXPECT_FALSE(sql::isIntegerText(QStringLiteral("-")));
}

}  // namespace
