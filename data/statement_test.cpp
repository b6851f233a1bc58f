#include "statement.h"

#include <gtest/gtest.h>

namespace {

TEST(Statement, EachKindOfValueIsWrittenItsOneWay) {
    struct Case {
        sql::Value value;
        const char* text;
    };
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
    for (const char* typed : {"12a", "1,2,3", "--1", "1 2", "1;drop table x", "١٢"})
        EXPECT_THROW(sql::dec(QString::fromUtf8(typed), QStringLiteral(".")), std::invalid_argument) << typed;
    for (const char* typed : {"", "1.5", "abc", "-", "1 0"})
        EXPECT_THROW(sql::whole(QString::fromUtf8(typed)), std::invalid_argument) << typed;
}

TEST(Statement, ValuesFillTheTemplateInOrderAndAreNotReadAsTemplate) {
    EXPECT_EQ(sql::statement("update t set a={}, b={} where id={}", sql::lit(QStringLiteral("{}")), sql::id(2), sql::id(3)).text(),
              QStringLiteral("update t set a='{}', b=2 where id=3"));
    EXPECT_EQ(sql::statement("select 'Готово' where x in ({}, {})", sql::id(1), sql::id(2)).text(),
              QStringLiteral("select 'Готово' where x in (1, 2)"));
    EXPECT_EQ(sql::statement("delete from t").text(), QStringLiteral("delete from t"));
}

}  // namespace
