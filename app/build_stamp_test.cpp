/*
 * Checks that parseBuildStamp turns the compiler's date and time texts into YYYYMMDD and seconds
 * since midnight. Unusable or null text falls back to 1 January 1900 and zero. The stamps compare
 * by date before time.
 */
#include "app/build_stamp.h"

#include <gtest/gtest.h>

namespace {

struct StampCase {
    const char* date;
    const char* time;
    int expectDate, expectTime;
};

TEST(BuildStampParse, FromCompilerTexts) {
    const StampCase cases[] = {
        {"Mar 25 2024", "15:14:39", 20240325, 15 * 3600 + 14 * 60 + 39},
        {"Mar  5 2024", "00:00:00", 20240305, 0},  // blank tens of the day
        {"Jan  1 2000", "00:00:01", 20000101, 1},
        {"Dec 31 1999", "23:59:59", 19991231, 86399},
        {"Feb 29 2028", "09:05:07", 20280229, 9 * 3600 + 5 * 60 + 7},
        {"Oct 10 2030", "10:10:10", 20301010, 36610},
        // No date from the compiler: 1 January 1900.
        {"??? ?? ????", "??:??:??", 19000101, 0},
        {"", "12:00:00", 19000101, 43200},
        {nullptr, nullptr, 19000101, 0},
    };
    for (const StampCase& c : cases) {
        const BuildStamp s = parseBuildStamp(c.date, c.time);
        EXPECT_EQ(s.date, c.expectDate) << (c.date ? c.date : "null");
        EXPECT_EQ(s.time, c.expectTime) << (c.time ? c.time : "null");
    }
}

TEST(BuildStampParse, EveryMonthByItsAbbreviation) {
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m) {
        const std::string text = std::string(months[m]) + " 15 2025";
        // The expected date is YYYY0015 plus the month times 100: March (m = 2) gives 20250015 +
        // 300 = 20250315.
        EXPECT_EQ(parseBuildStamp(text.c_str(), "00:00:00").date, 20250015 + (m + 1) * 100) << text;
    }
}

TEST(BuildStampCompare, DateFirstThenTime) {
    const BuildStamp s{20240325, 100};
    // A later time cannot make up for an earlier date: 90000 is more than a day's seconds, yet the
    // stamp is still newer.
    EXPECT_TRUE(s.newerThan(20240324, 90000));
    EXPECT_TRUE(s.newerThan(20240325, 99));
    // Equal stamps are neither newer nor older.
    EXPECT_FALSE(s.newerThan(20240325, 100));
    EXPECT_TRUE(s.olderThan(20240325, 101));
    EXPECT_TRUE(s.olderThan(20240326, 0));
    EXPECT_FALSE(s.olderThan(20240325, 100));
}

}  // namespace
