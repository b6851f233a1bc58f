#pragma once
// The build stamp: when this program was compiled, as the version check compares it with `ver`.
#include <QString>

struct BuildStamp {
    int date = 19000101;  // YYYYMMDD
    int time = 0;         // seconds since midnight

    bool operator==(const BuildStamp&) const = default;
    // Strictly older than a stamp held as (date, time).
    bool olderThan(int otherDate, int otherTime) const {
        return date < otherDate || (date == otherDate && time < otherTime);
    }
    bool newerThan(int otherDate, int otherTime) const {
        return otherDate < date || (otherDate == date && otherTime < time);
    }
};

// From the compiler's texts: date "Mmm dd yyyy" (English month, day with a blank tens digit when below
// 10), time "hh:mm:ss". Without a usable date the stamp dates from 1 January 1900.
BuildStamp parseBuildStamp(const char* dateText, const char* timeText);

// The stamp of the running program (compiled anew on every build).
BuildStamp programBuildStamp();
