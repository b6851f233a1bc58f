#pragma once
// How values are written into statement text. Every statement of the program is assembled from fixed
// fragments and values; these are the only places that turn a value into statement text.
#include <QDate>
#include <QString>

namespace sql {

// Text between apostrophes; an apostrophe inside is doubled, so "O'Brien" is stored as typed and
// nothing typed can end the literal early.
QString text(const QString& value);

// Turns a typed or computed decimal into statement text: empty gives "0"; the first comma (or, with
// none, the first point) becomes `delimiter`; nothing else changes.
QString normalizeDecimal(const QString& typed, const QString& delimiter);

// A decimal computed by the program: shortest text with at most 15 significant digits, decimal comma,
// no grouping (the workstation form), which then goes through the normaliser.
QString formatComputed(double value);

// Rounds to `places` decimals, an exact half going to the even neighbour (scaled in double precision).
double roundTo(double value, int places);

// A value as it goes into statement text right after `before`, the text's own character in front of
// it (a null QChar at the start). A number with a sign goes between parentheses unless a blank, "(",
// "," or an apostrophe stands before it: bare, its sign would join what is before it, "count-" and
// "-2.5" making "--" (a comment to the end of the statement, WHERE included) and "!=" and "-" the
// unknown operator "!=-". Everything else is put as it is, so the texts of unsigned numbers, of
// literals and of numbers after those characters stay what they always were.
QString placed(const QString& value, QChar before);

// DD.MM.YYYY
QString dateText(const QDate& date);
// 'DD.MM.YYYY'
QString dateLiteral(const QDate& date);

// True when a typed text may be written unquoted as a decimal: optional sign, digits, at most one
// decimal separator (comma or point), and at least one digit. An empty text is allowed (it becomes 0).
bool isDecimalText(const QString& typed);
// Digits only, optional leading minus.
bool isIntegerText(const QString& typed);

}  // namespace sql
