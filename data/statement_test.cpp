/*
 * Pins down each value writer's output, which typed numbers are refused, how templates are filled,
 * and how a signed number is set against the template character before it. The sign cases are
 * checked twice: as text, and run on a test database to compare the server's answer. A change to
 * how numbers are written therefore shows up both as a different text and as a different meaning.
 */
#include "statement.h"

#include <gtest/gtest.h>

#include "test_db.h"

namespace {

TEST(Statement, EachKindOfValueIsWrittenItsOneWay) {
    struct Case {
        sql::Value value;
        const char* text;
    };
    // Among the cases: 2^53 + 1 comes out digit for digit, and 0.1 + 0.2 gives "0.3" rather than
    // its binary residue. An empty decimal is 0, and the target separator replaces a point as well
    // as a comma. whole() keeps leading zeros and trims only blanks.
    const Case cases[] = {
        {sql::lit(QStringLiteral("O'Brien")), "'O''Brien'"},
        {sql::lit(QString()), "''"},
        {sql::id(-5), "-5"},
        {sql::id(9007199254740993), "9007199254740993"},
        {sql::dec(QStringLiteral(" 12,5 "), QStringLiteral(".")), "12.5"},
        {sql::dec(QString(), QStringLiteral(".")), "0"},
        {sql::dec(QStringLiteral("3.25"), QStringLiteral(",")), "3,25"},
        {sql::dec(QStringLiteral("-7"), QStringLiteral(".")), "-7"},
        {sql::computed(0.1 + 0.2, QStringLiteral(".")), "0.3"},
        {sql::computed(-0.5, QStringLiteral(",")), "-0,5"},
        {sql::whole(QStringLiteral(" 007 ")), "007"},
        {sql::date(QDate(2024, 3, 5)), "'05.03.2024'"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.text().toStdString(), c.text);
}

TEST(Statement, ATypedNumberThatIsNoNumberIsRefused) {
    // Refused for dec(): letters, two separators, two minus signs, an inner blank, statement text
    // after a number, and non-Latin digits.
    for (const char* typed : {"12a", "1,2,3", "--1", "1 2", "1;drop table x", "١٢"})
        EXPECT_THROW(sql::dec(QString::fromUtf8(typed), QStringLiteral(".")), std::invalid_argument) << typed;
    // whole() refuses more than dec(): empty text gives no 0 here, and a point is no whole number.
    for (const char* typed : {"", "1.5", "abc", "-", "1 0"})
        EXPECT_THROW(sql::whole(QString::fromUtf8(typed)), std::invalid_argument) << typed;
}

TEST(Statement, ValuesFillTheTemplateInOrderAndAreNotReadAsTemplate) {
    // The literal "{}" is written as the value '{}' and is not filled by the next value.
    EXPECT_EQ(sql::statement("update t set a={}, b={} where id={}", sql::lit(QStringLiteral("{}")), sql::id(2), sql::id(3)).text(),
              QStringLiteral("update t set a='{}', b=2 where id=3"));
    // Non-ASCII template text survives the UTF-8 decoding in fill().
    EXPECT_EQ(sql::statement("select 'Готово' where x in ({}, {})", sql::id(1), sql::id(2)).text(),
              QStringLiteral("select 'Готово' where x in (1, 2)"));
    // A template without marks takes the branch that passes nullptr and 0.
    EXPECT_EQ(sql::statement("delete from t").text(), QStringLiteral("delete from t"));
}

// A number's sign next to the template's own text: written bare, "count=count-{}" with -2.5 made
// "count=count--2.5", and "--" commented out the WHERE that followed. After a blank, "(", "," or an
// apostrophe a sign joins nothing, and the text stays as it always was. Each case is the text sent
// and what the server answers to it (empty: no row).
struct SignCase {
    sql::Statement statement;
    const char* text;
    const char* answer;
};

std::vector<SignCase> signCases() {
    const QString point = QStringLiteral(".");
    auto typed = [&](const char* t) { return sql::dec(QString::fromUtf8(t), point); };
    auto computed = [&](double v) { return sql::computed(v, point); };
    auto whole = [](const char* t) { return sql::whole(QString::fromUtf8(t)); };
    // After "-", "+", "*", "/", "=", "!=", ">=" or "||", a signed value is put in brackets. An
    // unsigned one stays bare, and so does computed(-0.0), which writes "0". After a blank, "(",
    // "," or an apostrophe, or at the start, nothing changes. "where false" returns no row, hence
    // the empty answer.
    return {
        {sql::statement("select 10-{} where false", computed(-2.5)), "select 10-(-2.5) where false", ""},
        {sql::statement("select 10-{}", computed(-2.5)), "select 10-(-2.5)", "12.5"},
        {sql::statement("select 10-{}", typed("-2,5")), "select 10-(-2.5)", "12.5"},
        {sql::statement("select 10-{}", typed("2,5")), "select 10-2.5", "7.5"},
        {sql::statement("select 10-{}", typed("0")), "select 10-0", "10"},
        {sql::statement("select 10-{}", computed(1e-5)), "select 10-0.00001", "9.99999"},
        {sql::statement("select 10-{}", computed(-1e-5)), "select 10-(-0.00001)", "10.00001"},
        {sql::statement("select 10-{}", whole("-0")), "select 10-(-0)", "10"},
        {sql::statement("select 10+{}", whole(" -7 ")), "select 10+(-7)", "3"},
        {sql::statement("select 10+{}", typed("+2.5")), "select 10+(+2.5)", "12.5"},
        {sql::statement("select 10*{}", sql::id(-5)), "select 10*(-5)", "-50"},
        {sql::statement("select 10/{}", typed("-0.5")), "select 10/(-0.5)", "-20.0000000000000000"},
        {sql::statement("select -{}", typed("-0")), "select -(-0)", "0"},
        {sql::statement("select -{}", computed(-0.0)), "select -0", "0"},
        {sql::statement("select 1 where 10!={}", typed("-2.5")), "select 1 where 10!=(-2.5)", "1"},
        {sql::statement("select 1 where 10>={}", typed("+2.5")), "select 1 where 10>=(+2.5)", "1"},
        {sql::statement("select 1 where -10={}", sql::id(-10)), "select 1 where -10=(-10)", "1"},
        {sql::statement("select '1'||{}", whole("-7")), "select '1'||(-7)", "1-7"},
        {sql::statement("select {}-10", computed(-2.5)), "select -2.5-10", "-12.5"},
        {sql::statement("select 10 - {}", computed(-2.5)), "select 10 - -2.5", "12.5"},
        {sql::statement("select 2.5 in ({},{})", typed("-2.5"), computed(2.5)), "select 2.5 in (-2.5,2.5)", "1"},
        {sql::statement("select 2.5 in (0, {})", computed(-2.5)), "select 2.5 in (0, -2.5)", "0"},
        {sql::statement("select '{}'::int", whole("-7")), "select '-7'::int", "-7"},
    };
}

TEST(Statement, ASignedNumberIsWrittenApartFromItsNeighbours) {
    for (const SignCase& c : signCases()) EXPECT_EQ(c.statement.text().toStdString(), c.text);
}

class SignedNumbers : public BaseDbTest {};

TEST_F(SignedNumbers, MeanOnTheServerWhatTheyAre) {
    for (const SignCase& c : signCases()) {
        SCOPED_TRACE(c.text);
        const ResultTable t = dm.ADO_DB.query(c.statement.text());
        // A statement returning no row is compared as empty text, matching the empty answers.
        EXPECT_EQ(t.rows == 0 ? QString() : t.text(0, 0), QString::fromUtf8(c.answer));
    }
}

}  // namespace
