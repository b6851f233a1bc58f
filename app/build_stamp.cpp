#include "build_stamp.h"

#include <cstring>

namespace {

int digit(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

int monthOf(const char* text) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m)
        if (std::strncmp(text, months[m], 3) == 0) return m + 1;
    return 0;
}

}  // namespace

BuildStamp parseBuildStamp(const char* dateText, const char* timeText) {
    BuildStamp stamp;
    // "Mar 25 2024": month at 0, day at 4..5, year at 7..10. A compiler that knows no date writes
    // "??? ?? ????"; so does one told nothing, and then the stamp keeps 1 January 1900.
    if (dateText && std::strlen(dateText) >= 11) {
        const int month = monthOf(dateText);
        const char* y = dateText + 7;
        const bool yearIsDigits = std::strspn(y, "0123456789") >= 4;
        if (month > 0 && yearIsDigits) {
            const int day = (dateText[4] == ' ' ? 0 : digit(dateText[4])) * 10 + digit(dateText[5]);
            const int year = digit(y[0]) * 1000 + digit(y[1]) * 100 + digit(y[2]) * 10 + digit(y[3]);
            stamp.date = year * 10000 + month * 100 + day;
        }
    }
    // "15:14:39", digit by digit.
    if (timeText && std::strlen(timeText) >= 8) {
        const char* t = timeText;
        stamp.time = digit(t[0]) * 36000 + digit(t[1]) * 3600 + digit(t[3]) * 600 + digit(t[4]) * 60 +
                     digit(t[6]) * 10 + digit(t[7]);
    }
    return stamp;
}
