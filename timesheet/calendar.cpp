/*
 * Derives a time sheet's calendar from a month and year through QDate: the month names, a month's
 * length, the kind of each of the 31 day columns, the half-open pay period and a day cell's look,
 * which combines the column's kind with the number written in the cell.
 */
#include "timesheet/calendar.h"

namespace timesheet {

const QStringList& monthNames() {
    // Built once, on the first call, and handed out by reference; index 0 is January.
    static const QStringList names = {
        QStringLiteral("Январь"), QStringLiteral("Февраль"), QStringLiteral("Март"),    QStringLiteral("Апрель"),
        QStringLiteral("Май"),    QStringLiteral("Июнь"),    QStringLiteral("Июль"),    QStringLiteral("Август"),
        QStringLiteral("Сентябрь"), QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"), QStringLiteral("Декабрь")};
    return names;
}

QString monthName(int month) { return month >= 1 && month <= 12 ? monthNames()[month - 1] : QString(); }

int daysInMonth(int month, int year) { return QDate(year, month, 1).daysInMonth(); }

std::array<DayKind, 31> dayKinds(int month, int year) {
    std::array<DayKind, 31> out{};
    const int days = daysInMonth(month, year);
    for (int d = 1; d <= 31; ++d) {
        // Columns past the month's length are Beyond, e.g. 29..31 in February 2023.
        if (d > days) {
            out[size_t(d - 1)] = DayKind::Beyond;
            continue;
        }
        const int weekday = QDate(year, month, d).dayOfWeek();
        out[size_t(d - 1)] = weekday == Qt::Saturday || weekday == Qt::Sunday ? DayKind::Weekend : DayKind::Workday;
    }
    return out;
}

Period monthPeriod(int month, int year) {
    const QDate start(year, month, 1);
    return {start, start.addMonths(1)};
}

CellLook cellLook(const QString& value, DayKind column) {
    CellLook look;
    // A Beyond column is hidden whatever it holds, so it takes neither bold nor the fill.
    if (column == DayKind::Beyond) {
        look.ink = CellLook::Ink::Invisible;
        return look;
    }
    look.ink = column == DayKind::Weekend ? CellLook::Ink::Red : CellLook::Ink::Normal;
    bool ok = false;
    const int v = value.trimmed().toInt(&ok);
    // Empty or non-numeric text, a day not written, keeps only the column's ink; trimming lets " 8
    // " count as 8.
    if (!ok) return look;
    if (v == 0) {
        if (column != DayKind::Weekend) look.ink = CellLook::Ink::Silver;
    } else if (v == 8) {
        look.bold = true;
    } else if (v > 8) {
        look.bold = true;
        look.greenFill = true;
    }
    return look;
}

}  // namespace timesheet
