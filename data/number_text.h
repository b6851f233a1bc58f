#pragma once
// How stored decimals read on the workstation. A box shows the stored value whole ("12.5000" as
// "12,5", "3.0000" as "3"), so a card changes exactly what is stored; a grid cell shows it rounded to
// what its column is for (money in kopecks, quantities to 4 places) with the decimal comma and
// without trailing zeros. An empty (null) value stays empty. Both work on the text, so no digit is
// lost on the way.
#include <QString>

// Decimals a grid shows of each kind of number.
inline constexpr int kMoneyDecimals = 2;     // sums, prices and costs of goods
inline constexpr int kQuantityDecimals = 4;  // quantities, measures, norms of use
inline constexpr int kRateDecimals = 4;      // piece rates of operations, stored to 4 places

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

// The grid's reading: at most `decimals` places, halves rounded away from zero (as the server's
// round() does), "-0" shown as "0". A text that is no plain decimal is shown as displayNumber does.
inline QString shownNumber(const QString& stored, int decimals) {
    const QString s = stored.trimmed();
    const bool negative = s.startsWith(QLatin1Char('-'));
    const qsizetype from = negative || s.startsWith(QLatin1Char('+')) ? 1 : 0;
    qsizetype point = s.indexOf(QLatin1Char('.'));
    if (point < 0) point = s.size();
    QString digits;  // the integer digits, then the kept decimals
    bool plain = point > from;
    for (qsizetype i = from; i < s.size() && plain; ++i)
        plain = i == point || s[i].isDigit();
    if (!plain) return displayNumber(s);
    const QString fraction = s.mid(point + 1);
    digits = s.mid(from, point - from) + fraction.left(decimals);
    const int kept = int(qMin<qsizetype>(fraction.size(), decimals));
    if (fraction.size() > decimals && fraction[decimals] >= QLatin1Char('5')) {
        qsizetype i = digits.size() - 1;
        for (; i >= 0 && digits[i] == QLatin1Char('9'); --i) digits[i] = QLatin1Char('0');
        if (i < 0) digits.prepend(QLatin1Char('1'));
        else digits[i] = QChar(digits[i].unicode() + 1);
    }
    QString whole = digits.left(digits.size() - kept);
    QString part = digits.right(kept);
    while (whole.size() > 1 && whole[0] == QLatin1Char('0')) whole.remove(0, 1);
    while (!part.isEmpty() && part.endsWith(QLatin1Char('0'))) part.chop(1);
    QString out = whole;
    if (!part.isEmpty()) out += QLatin1Char(',') + part;
    const bool zero = whole == QLatin1String("0") && part.isEmpty();
    return negative && !zero ? QLatin1Char('-') + out : out;
}

// A decimal as a person types it (comma or point), read as a number; 0 for an empty text. Check the
// text with sql::isDecimalText first where a non-number must be refused.
inline double typedNumber(const QString& typed) {
    QString t = typed.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}
