#pragma once
// How a stored decimal reads in a box or a grid cell on the workstation: "12.5000" shows as "12,5",
// "3.0000" as "3", an empty (null) value stays empty. Taken from the text, so no digit is lost.
#include <QString>

inline QString displayNumber(const QString& stored) {
    QString s = stored.trimmed();
    const qsizetype point = s.indexOf(QLatin1Char('.'));
    if (point < 0) return s;
    qsizetype end = s.size();
    while (end > point + 1 && s[end - 1] == QLatin1Char('0')) --end;
    if (end == point + 1) --end;  // nothing left after the point
    s.truncate(end);
    if (end > point) s[point] = QLatin1Char(',');
    return s;
}

// A decimal as a person types it (comma or point), read as a number; 0 for an empty text. Check the
// text with sql::isDecimalText first where a non-number must be refused.
inline double typedNumber(const QString& typed) {
    QString t = typed.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}
