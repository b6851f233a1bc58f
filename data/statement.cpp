/*
 * Turns program data into sql::Value texts, one writer per kind, and fills a template's "{}" marks
 * with them in order to make a Statement. A typed number that fails its check throws
 * std::invalid_argument before any text exists.
 */
#include "statement.h"

#include "sql_text.h"

namespace sql {

Value lit(const QString& value) { return Value(text(value)); }

Value id(qint64 value) { return Value(QString::number(value)); }

Value dec(const QString& typed, const QString& delimiter) {
    // Checked on the raw text, so surrounding blanks must pass this check; the test's " 12,5 "
    // does, and is trimmed only afterwards.
    if (!isDecimalText(typed))
        throw std::invalid_argument(QStringLiteral("\"%1\" не является числом.").arg(typed).toStdString());
    return Value(normalizeDecimal(typed.trimmed(), delimiter));
}

Value computed(double value, const QString& delimiter) { return Value(normalizeDecimal(formatComputed(value), delimiter)); }

Value whole(const QString& typed) {
    if (!isIntegerText(typed))
        throw std::invalid_argument(QStringLiteral("\"%1\" не является целым числом.").arg(typed).toStdString());
    return Value(typed.trimmed());
}

Value date(const QDate& value) { return Value(dateLiteral(value)); }

Statement fill(const char* pattern, std::size_t length, const Value* values, std::size_t count) {
    const QString text = QString::fromUtf8(pattern, qsizetype(length));
    QString out;
    // Room for about 16 characters per value, only to limit regrowth.
    out.reserve(text.size() + 16 * qsizetype(count));
    std::size_t next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only the template is scanned, so a "{}" inside a value's text stays as it is; once the
        // values run out, any further marks are copied literally.
        if (text[i] == QLatin1Char('{') && i + 1 < text.size() && text[i + 1] == QLatin1Char('}') && next < count) {
            // Only numbers have a sign in front: a literal and a date start with an apostrophe.
            out += placed(values[next++].text(), i > 0 ? text[i - 1] : QChar());
            ++i;
            continue;
        }
        out += text[i];
    }
    return Statement(out);
}

}  // namespace sql
