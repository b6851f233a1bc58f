/*
 * Turns values into statement text: quoted literals, decimals with the delimiter the caller
 * passes, computed doubles without exponent form, signed numbers fenced by parentheses, and dates
 * as DD.MM.YYYY. It also checks typed numbers before they go in unquoted.
 */
#include "sql_text.h"

#include <cmath>
#include <cstdio>

namespace sql {

QString text(const QString& value) {
    QString out = value;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString normalizeDecimal(const QString& typed, const QString& delimiter) {
    if (typed.isEmpty()) return QStringLiteral("0");
    // A comma is preferred to a point, and only the first separator changes: "3,5.1" with "."
    // gives "3.5.1". An empty delimiter removes the separator.
    qsizetype at = typed.indexOf(QLatin1Char(','));
    if (at < 0) at = typed.indexOf(QLatin1Char('.'));
    if (at < 0) return typed;
    QString out = typed;
    out.replace(at, 1, delimiter);
    return out;
}

QString formatComputed(double value) {
    if (value == 0) return QStringLiteral("0");  // also turns -0 into 0
    // Shortest text that reads back as the same double, but never more than 15 significant digits.
    char buf[64];
    // If no precision up to 15 reads back exactly, buf keeps the 15-digit text, and %g drops its
    // trailing zeros: 0.1 + 0.2 ends as "0.3".
    for (int precision = 1; precision <= 15; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, value);
        if (std::strtod(buf, nullptr) == value) break;
    }
    // %g may answer in exponent form for very large or small values; write it out in plain digits.
    QString s = QString::fromLatin1(buf);
    if (s.contains(QLatin1Char('e'))) {
        const int digits = s.indexOf(QLatin1Char('e'));
        int exponent = s.mid(digits + 1).toInt();
        QString mantissa = s.left(digits);
        const bool negative = mantissa.startsWith(QLatin1Char('-'));
        if (negative) mantissa.remove(0, 1);
        qsizetype point = mantissa.indexOf(QLatin1Char('.'));
        QString all = mantissa;
        all.remove(QLatin1Char('.'));
        // The integer digits are those before the point plus the exponent. "1e+20" gives 1 + 20 =
        // 21, so "1" and 20 zeros; "1e-06" gives 1 - 6 = -5, so "0." then five zeros and "1".
        int intDigits = (point < 0 ? int(mantissa.size()) : int(point)) + exponent;
        QString result;
        if (intDigits <= 0) {
            result = QStringLiteral("0.") + QString(-intDigits, QLatin1Char('0')) + all;
        } else if (intDigits >= all.size()) {
            result = all + QString(intDigits - all.size(), QLatin1Char('0'));
        } else {
            result = all.left(intDigits) + QLatin1Char('.') + all.mid(intDigits);
        }
        s = (negative ? QStringLiteral("-") : QString()) + result;
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString placed(const QString& value, QChar before) {
    const bool sign = value.startsWith(QLatin1Char('-')) || value.startsWith(QLatin1Char('+'));
    const bool apart = before.isNull() || before.isSpace() || before == QLatin1Char('(') || before == QLatin1Char(',') ||
                       before == QLatin1Char('\'');
    // For example, "-2.5" after "-" becomes "(-2.5)"; after "(" or a blank it stays bare.
    if (!sign || apart) return value;
    return QLatin1Char('(') + value + QLatin1Char(')');
}

double roundTo(double value, int places) {
    const double scale = std::pow(10.0, places);
    // nearbyint follows the current rounding mode; 0.125 scaled to 12.5 goes to 12, giving 0.12.
    return std::nearbyint(value * scale) / scale;  // default rounding mode: halves to even
}

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString dateLiteral(const QDate& date) {
    return QLatin1Char('\'') + dateText(date) + QLatin1Char('\'');
}

bool isDecimalText(const QString& typed) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return true;
    int digits = 0, separators = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // Only ASCII digits count, so full-width digits are refused. A sign is allowed only as the
        // first character, and "," or "-" alone fails for want of a digit.
        if (c.isDigit() && c.unicode() < 128) ++digits;
        else if (c == QLatin1Char(',') || c == QLatin1Char('.')) ++separators;
        else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i == 0) continue;
        else return false;
    }
    return digits > 0 && separators <= 1;
}

bool isIntegerText(const QString& typed) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) continue;
        // A lone "-" is refused by the length check; a leading "+" is not accepted.
        if (c == QLatin1Char('-') && i == 0 && t.size() > 1) continue;
        return false;
    }
    return true;
}

}  // namespace sql
