/*
 * Checks the calendar functions against months whose facts are known: leap and common Februaries,
 * a month that starts on a Saturday, the December period crossing into the next year, the bounds
 * of the month names and a table of cell looks by value and column.
 */
#include "timesheet/calendar.h"

#include <gtest/gtest.h>

using namespace timesheet;

namespace {

// Lists the columns of one kind as 1-based day numbers, so a whole month's pattern is compared in
// one assertion.
std::vector<int> daysOf(const std::array<DayKind, 31>& kinds, DayKind kind) {
    std::vector<int> out;
    for (int d = 1; d <= 31; ++d)
        if (kinds[size_t(d - 1)] == kind) out.push_back(d);
    return out;
}

TEST(Calendar, DaysOfTheMonthAndWeekends) {
    // February of a leap year has 29 days; 30 and 31 are beyond it.
    EXPECT_EQ(daysInMonth(2, 2024), 29);
    EXPECT_EQ(daysOf(dayKinds(2, 2024), DayKind::Beyond), (std::vector<int>{30, 31}));
    EXPECT_EQ(daysInMonth(2, 2023), 28);
    EXPECT_EQ(daysOf(dayKinds(2, 2023), DayKind::Beyond), (std::vector<int>{29, 30, 31}));
    EXPECT_EQ(daysOf(dayKinds(2, 1900), DayKind::Beyond), (std::vector<int>{29, 30, 31}));  // not a leap year
    // June 2024 starts on a Saturday.
    EXPECT_EQ(daysOf(dayKinds(6, 2024), DayKind::Weekend), (std::vector<int>{1, 2, 8, 9, 15, 16, 22, 23, 29, 30}));
    EXPECT_EQ(daysOf(dayKinds(6, 2024), DayKind::Beyond), (std::vector<int>{31}));
    // January has 31 days, so no column is Beyond.
    EXPECT_TRUE(daysOf(dayKinds(1, 2025), DayKind::Beyond).empty());
}

TEST(Calendar, PeriodRunsToTheFirstOfTheNextMonth) {
    struct Case {
        int month, year;
        QDate start, next;
    } cases[] = {
        {12, 2024, {2024, 12, 1}, {2025, 1, 1}},
        {1, 2025, {2025, 1, 1}, {2025, 2, 1}},
        {2, 2024, {2024, 2, 1}, {2024, 3, 1}},
    };
    // The December case is the one where the next period's start moves into the following year.
    for (const Case& c : cases) {
        const Period p = monthPeriod(c.month, c.year);
        EXPECT_EQ(p.start, c.start) << c.month;
        EXPECT_EQ(p.next, c.next) << c.month;
    }
}

TEST(Calendar, MonthNames) {
    EXPECT_EQ(monthNames().size(), 12);
    EXPECT_EQ(monthName(1), QStringLiteral("Январь"));
    EXPECT_EQ(monthName(12), QStringLiteral("Декабрь"));
    // A month outside 1..12 gives a null string rather than indexing past the list.
    EXPECT_EQ(monthName(13), QString());
}

TEST(Calendar, DayCellsAreDrawnByValue) {
    using Ink = CellLook::Ink;
    struct Case {
        const char* value;
        DayKind column;
        Ink ink;
        bool bold, green;
    } cases[] = {
        {"0", DayKind::Workday, Ink::Silver, false, false},
        {"0", DayKind::Weekend, Ink::Red, false, false},   // a weekend column stays red
        {"0", DayKind::Beyond, Ink::Invisible, false, false},
        {"8", DayKind::Workday, Ink::Normal, true, false},
        {"8", DayKind::Weekend, Ink::Red, true, false},
        {"10", DayKind::Workday, Ink::Normal, true, true},
        {"12", DayKind::Weekend, Ink::Red, true, true},
        {"5", DayKind::Workday, Ink::Normal, false, false},
        {"5", DayKind::Weekend, Ink::Red, false, false},
        {"", DayKind::Workday, Ink::Normal, false, false},  // a day never written
    };
    // Each case checks all three parts of the look, with the value and the column in the message
    // to tell which case failed.
    for (const Case& c : cases) {
        // fromLatin1 is enough because every value is ASCII digits or empty.
        const CellLook look = cellLook(QString::fromLatin1(c.value), c.column);
        EXPECT_EQ(look.ink, c.ink) << c.value << " " << int(c.column);
        EXPECT_EQ(look.bold, c.bold) << c.value << " " << int(c.column);
        EXPECT_EQ(look.greenFill, c.green) << c.value << " " << int(c.column);
    }
}

}  // namespace
