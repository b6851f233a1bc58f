#pragma once
// The calendar of a time sheet: days of a month, weekends, the pay period, month names, and how a
// day cell is drawn.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

namespace timesheet {

// "Январь" .. "Декабрь" (the month lists).
const QStringList& monthNames();
QString monthName(int month);

int daysInMonth(int month, int year);

// A day column: a working day, a Saturday or Sunday, or a day the month does not have (29..31).
enum class DayKind { Workday, Weekend, Beyond };
std::array<DayKind, 31> dayKinds(int month, int year);

// The pay period of a month: its first day (inclusive) to the first day of the next (exclusive);
// December runs to the 1st of January of the next year.
struct Period {
    QDate start, next;
};
Period monthPeriod(int month, int year);

// How a day cell is drawn, by its value and its column (the name and total columns are not day cells).
struct CellLook {
    enum class Ink { Normal, Red, Silver, Invisible } ink = Ink::Normal;
    bool bold = false;
    bool greenFill = false;  // RGB 192, 220, 192
};
// `value` is the cell's text: empty for a day not written.
CellLook cellLook(const QString& value, DayKind column);

}  // namespace timesheet
