/*
 * Parses a filter text once into a tree of Node values, then evaluates that tree for each row
 * against a FilterColumns source. Parser reads the text by recursive descent (or over and, and
 * over not, with parentheses). Along the way it turns each column name into an index and pre-reads
 * each literal as a number, lower-case text, a date and, for like, a compiled Pattern, so
 * evaluating a row does no parsing. evaluate picks the kind of comparison from the column kind at
 * run time. The same file also builds escaped filter texts from typed search input and reads sort
 * key lists.
 */
#include "filter.h"

#include <QDate>
#include <stdexcept>

namespace {

enum class Op { Eq, Ne, Lt, Gt, Le, Ge, Like };

// A like pattern split at its wildcards: parts must appear in order, the first at the start unless
// the pattern starts with a wildcard, the last at the end unless it ends with one.
struct Pattern {
    // There is one entry more than there are wildcards: "ab%cd" gives ab and cd, and "%ra%" gives
    // "", ra and "". Parts are stored lower-case, so matches expects text that is already folded.
    std::vector<QString> parts;

    static Pattern compile(const QString& text) {
        Pattern p;
        QString current;
        for (qsizetype i = 0; i < text.size(); ++i) {
            QChar c = text[i];
            // A wildcard or any other character between brackets, such as "[%]", is taken
            // literally and never splits the pattern; a "[" with no "]" two places further on is
            // an ordinary character.
            if (c == QLatin1Char('[') && i + 2 < text.size() && text[i + 2] == QLatin1Char(']')) {
                current += text[i + 1];
                i += 2;
                continue;
            }
            if (c == QLatin1Char('%') || c == QLatin1Char('*')) {
                p.parts.push_back(current);
                current.clear();
                continue;
            }
            current += c;
        }
        p.parts.push_back(current);
        // Lower-casing after the loop folds bracketed letters too, so the whole pattern compares
        // without regard to case.
        for (auto& part : p.parts) part = part.toLower();
        return p;
    }

    bool matches(QStringView folded) const {
        // A pattern without wildcards is a plain equality with the whole text.
        if (parts.size() == 1) return folded == parts[0];
        qsizetype pos = 0;
        const qsizetype last = qsizetype(parts.size()) - 1;
        for (qsizetype i = 0; i <= last; ++i) {
            const QString& part = parts[size_t(i)];
            if (i == 0) {
                if (!folded.startsWith(part)) return false;
                pos = part.size();
            } else if (i == last) {
                // A trailing wildcard accepts whatever follows. Otherwise the last part must end
                // the text without reaching back into what earlier parts used: "ab%b" against "ab"
                // leaves pos at 2, and 2 - 1 < 2 refuses it, although "ab" does end with "b".
                if (part.isEmpty()) return true;
                if (folded.size() - part.size() < pos) return false;
                return folded.endsWith(part);
            } else {
                // Empty middle parts come from adjacent wildcards such as "%%" and add no
                // condition.
                if (part.isEmpty()) continue;
                // Each middle part is searched for from where the previous one ended and its
                // earliest occurrence is taken, which keeps the parts in order.
                qsizetype at = folded.indexOf(part, pos);
                if (at < 0) return false;
                pos = at + part.size();
            }
        }
        return true;
    }
};

// Reads the first ten characters as yyyy-MM-dd, so a date-time text such as "2024-03-05 12:00"
// yields its date, then falls back to dd.MM.yyyy on the whole text; the result is an invalid QDate
// when neither fits.
QDate readDate(QStringView s) {
    QDate d = QDate::fromString(s.left(10).toString(), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(s.toString(), QStringLiteral("dd.MM.yyyy"));
    return d;
}

}  // namespace

// And and Or use left and right, Not uses left only, and Compare uses the comparison fields, all
// of which are filled in while parsing.
struct FilterExpression::Node {
    enum Kind { And, Or, Not, Compare } kind = Compare;
    std::unique_ptr<Node> left, right;
    // comparison
    int column = -1;
    Op op = Op::Eq;
    QString literal, foldedLiteral;
    bool literalIsNumber = false;
    double number = 0;
    QDate date;
    Pattern pattern;
};

namespace {

// Keeps a cursor i into s. Each method skips spaces, consumes what it recognises and advances i,
// so the caller sees only what is left. error throws, and unwinding frees any partly built nodes.
struct Parser {
    const QString& s;
    const FilterColumns& columns;
    qsizetype i = 0;

    [[noreturn]] void error(const QString& what) const {
        throw std::invalid_argument(QStringLiteral("Неверный фильтр \"%1\": %2").arg(s, what).toStdString());
    }
    void skip() { while (i < s.size() && s[i].isSpace()) ++i; }
    // Matches a word without regard to case, and only when no letter, digit or underscore follows
    // it, so "orders" is not read as "or"; on failure i stays just past the skipped spaces.
    bool keyword(const char* word) {
        skip();
        const QString w = QString::fromLatin1(word);
        if (s.mid(i, w.size()).compare(w, Qt::CaseInsensitive) != 0) return false;
        qsizetype end = i + w.size();
        if (end < s.size() && (s[end].isLetterOrNumber() || s[end] == QLatin1Char('_'))) return false;
        i = end;
        return true;
    }
    // This is the lowest precedence level: "a or b or c" nests to the left as (a or b) or c, and
    // because and binds tighter, "a or b and c" means a or (b and c).
    std::unique_ptr<FilterExpression::Node> orExpr() {
        auto left = andExpr();
        while (keyword("or")) {
            auto n = std::make_unique<FilterExpression::Node>();
            n->kind = FilterExpression::Node::Or;
            n->left = std::move(left);
            n->right = andExpr();
            left = std::move(n);
        }
        return left;
    }
    std::unique_ptr<FilterExpression::Node> andExpr() {
        auto left = unary();
        while (keyword("and")) {
            auto n = std::make_unique<FilterExpression::Node>();
            n->kind = FilterExpression::Node::And;
            n->left = std::move(left);
            n->right = unary();
            left = std::move(n);
        }
        return left;
    }
    // not takes one unary operand, so "not a and b" means (not a) and b; a parenthesised group
    // starts again at orExpr.
    std::unique_ptr<FilterExpression::Node> unary() {
        if (keyword("not")) {
            auto n = std::make_unique<FilterExpression::Node>();
            n->kind = FilterExpression::Node::Not;
            n->left = unary();
            return n;
        }
        skip();
        if (i < s.size() && s[i] == QLatin1Char('(')) {
            ++i;
            auto inner = orExpr();
            skip();
            if (i >= s.size() || s[i] != QLatin1Char(')')) error(QStringLiteral("нет закрывающей скобки"));
            ++i;
            return inner;
        }
        return comparison();
    }
    // A name in brackets or double quotes may hold spaces and anything except its closing
    // character; a bare name runs over letters, digits, underscores and dots.
    QString identifier() {
        skip();
        if (i < s.size() && (s[i] == QLatin1Char('[') || s[i] == QLatin1Char('"'))) {
            QChar close = s[i] == QLatin1Char('[') ? QLatin1Char(']') : QLatin1Char('"');
            qsizetype end = s.indexOf(close, i + 1);
            if (end < 0) error(QStringLiteral("незакрытое имя поля"));
            QString name = s.mid(i + 1, end - i - 1);
            i = end + 1;
            return name;
        }
        qsizetype start = i;
        while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == QLatin1Char('_') || s[i] == QLatin1Char('.'))) ++i;
        if (start == i) error(QStringLiteral("ожидалось имя поля"));
        return s.mid(start, i - start);
    }
    std::unique_ptr<FilterExpression::Node> comparison() {
        auto n = std::make_unique<FilterExpression::Node>();
        const QString name = identifier();
        n->column = columns.columnIndex(name);
        if (n->column < 0) error(QStringLiteral("нет поля %1").arg(name));
        skip();
        // Two-character operators are tried before one-character ones, so "<=" is not read as "<"
        // followed by a value "=...".
        if (keyword("like")) n->op = Op::Like;
        else if (s.mid(i, 2) == QLatin1String("<>")) { n->op = Op::Ne; i += 2; }
        else if (s.mid(i, 2) == QLatin1String("!=")) { n->op = Op::Ne; i += 2; }
        else if (s.mid(i, 2) == QLatin1String("<=")) { n->op = Op::Le; i += 2; }
        else if (s.mid(i, 2) == QLatin1String(">=")) { n->op = Op::Ge; i += 2; }
        else if (i < s.size() && s[i] == QLatin1Char('=')) { n->op = Op::Eq; ++i; }
        else if (i < s.size() && s[i] == QLatin1Char('<')) { n->op = Op::Lt; ++i; }
        else if (i < s.size() && s[i] == QLatin1Char('>')) { n->op = Op::Gt; ++i; }
        else error(QStringLiteral("ожидалось сравнение"));
        skip();
        // In a literal between apostrophes, '' stands for one apostrophe. A literal between #
        // marks has no escape, and the first # ends it. An unquoted literal runs up to a space or
        // a closing parenthesis, so in "(qty > 5)" the value is "5".
        if (i < s.size() && (s[i] == QLatin1Char('\'') || s[i] == QLatin1Char('#'))) {
            const QChar quote = s[i];
            ++i;
            QString value;
            for (;;) {
                if (i >= s.size()) error(QStringLiteral("незакрытая строка"));
                if (s[i] == quote) {
                    if (quote == QLatin1Char('\'') && i + 1 < s.size() && s[i + 1] == quote) {
                        value += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += s[i++];
            }
            n->literal = value;
        } else {
            qsizetype start = i;
            while (i < s.size() && !s[i].isSpace() && s[i] != QLatin1Char(')')) ++i;
            if (start == i) error(QStringLiteral("ожидалось значение"));
            n->literal = s.mid(start, i - start);
        }
        bool ok = false;
        // Every literal is tried as a number, first as written and then with a decimal comma:
        // "2,5" fails the first read and becomes 2.5. Which reading is used (number, date or text)
        // is decided from the column kind during evaluation.
        n->number = n->literal.trimmed().toDouble(&ok);
        if (!ok) n->number = QString(n->literal.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        n->literalIsNumber = ok;
        n->foldedLiteral = n->literal.toLower();
        n->date = readDate(n->literal);
        if (n->op == Op::Like) n->pattern = Pattern::compile(n->literal);
        return n;
    }
};

// like is handled by the pattern in evaluate before this function is called, so here it gives
// false.
template <class T>
bool compareBy(Op op, const T& a, const T& b) {
    switch (op) {
    case Op::Eq: return a == b;
    case Op::Ne: return a != b;
    case Op::Lt: return a < b;
    case Op::Gt: return a > b;
    case Op::Le: return a <= b;
    case Op::Ge: return a >= b;
    case Op::Like: return false;
    }
    return false;
}

// and and or short-circuit, so the right side is not evaluated for a row when the left side
// already decides it.
bool evaluate(const FilterExpression::Node& n, const FilterColumns& cols, int row) {
    using N = FilterExpression::Node;
    switch (n.kind) {
    case N::And: return evaluate(*n.left, cols, row) && evaluate(*n.right, cols, row);
    case N::Or: return evaluate(*n.left, cols, row) || evaluate(*n.right, cols, row);
    case N::Not: return !evaluate(*n.left, cols, row);
    case N::Compare: break;
    }
    // A null never satisfies a comparison with any operator, so "x <> 1" skips null rows; a not
    // around such a comparison does yield true for them.
    if (cols.isNull(n.column, row)) return false;
    if (n.op == Op::Like) return n.pattern.matches(cols.folded(n.column, row));
    const ColumnKind kind = cols.columnKind(n.column);
    // The comparison is numeric only when both sides are numbers: "qty > 9" is true for a row
    // holding 10, where text order would put "10" before "9". A literal such as 'abc' against a
    // numeric column falls through to text comparison.
    if ((kind == ColumnKind::Integer || kind == ColumnKind::Decimal) && n.literalIsNumber)
        return compareBy(n.op, cols.number(n.column, row), n.number);
    // The row's text also goes through readDate, so either date layout compares on both sides.
    if ((kind == ColumnKind::Date || kind == ColumnKind::DateTime) && n.date.isValid())
        return compareBy(n.op, readDate(cols.text(n.column, row)), n.date);
    // Booleans compare the row's raw text with the literal, with true and false turned into 1 and
    // 0, so "flag = true" matches a row whose text is "1".
    if (kind == ColumnKind::Boolean) {
        const QStringView v = cols.text(n.column, row);
        QString lit = n.foldedLiteral;
        if (lit == QLatin1String("true")) lit = QStringLiteral("1");
        if (lit == QLatin1String("false")) lit = QStringLiteral("0");
        return compareBy(n.op, v.compare(lit), 0);
    }
    // Everything else compares folded texts with QStringView::compare, which orders by UTF-16 code
    // units: equality ignores case, and order follows code values rather than any locale.
    return compareBy(n.op, cols.folded(n.column, row).compare(n.foldedLiteral), 0);
}

}  // namespace

// The parse must use up the whole text, so trailing words as in "qty > 1 garbage" are refused.
// Only a pointer to columns is kept, so that object must outlive the expression.
FilterExpression::FilterExpression(const QString& text, const FilterColumns& columns) : columns_(&columns) {
    Parser p{text, columns};
    root_ = p.orExpr();
    p.skip();
    if (p.i != text.size()) p.error(QStringLiteral("лишний текст после выражения"));
}

FilterExpression::~FilterExpression() = default;
FilterExpression::FilterExpression(FilterExpression&&) noexcept = default;

bool FilterExpression::matches(int row) const { return evaluate(*root_, *columns_, row); }

// Doubles apostrophes and wraps %, * and [ in brackets so that Pattern reads them literally: it's
// 50% becomes 'it''s 50[%]'.
QString filterLiteral(const QString& typed) {
    QString out;
    out.reserve(typed.size() + 2);
    out += QLatin1Char('\'');
    for (QChar c : typed) {
        if (c == QLatin1Char('\'')) out += QLatin1String("''");
        else if (c == QLatin1Char('%') || c == QLatin1Char('*') || c == QLatin1Char('[')) {
            out += QLatin1Char('[');
            out += c;
            out += QLatin1Char(']');
        } else out += c;
    }
    out += QLatin1Char('\'');
    return out;
}

QString likePrefixFilter(const QString& column, const QString& typed) {
    QString lit = filterLiteral(typed);
    // The % is inserted before the closing apostrophe after escaping, so it stays a wildcard: "ab"
    // becomes 'ab%'.
    lit.insert(lit.size() - 1, QLatin1Char('%'));
    return column + QStringLiteral(" like ") + lit;
}

QString likeAnywhereFilter(const QString& column, const QString& typed) {
    QString lit = filterLiteral(typed);
    lit.insert(lit.size() - 1, QLatin1Char('%'));
    // A second % goes right after the opening apostrophe, so "RAL" becomes '%RAL%'.
    lit.insert(1, QLatin1Char('%'));
    return column + QStringLiteral(" like ") + lit;
}

std::vector<SortKey> parseSort(const QString& text, const FilterColumns& columns) {
    std::vector<SortKey> keys;
    // Pieces are split at commas and empty ones, as in "a,,b", are skipped, so an empty text gives
    // no keys.
    for (const QString& piece : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QStringList words = piece.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty()) continue;
        bool descending = false;
        // A last word other than ASC or DESC (in any case) is joined back into the name. A
        // one-word piece is always a name, so a column called desc still sorts.
        if (words.size() > 1) {
            const QString dir = words.takeLast().toUpper();
            if (dir == QLatin1String("DESC")) descending = true;
            else if (dir != QLatin1String("ASC")) words.append(dir);
        }
        QString name = words.join(QLatin1Char(' '));
        // A name in brackets is looked up without them, so "[my col] DESC" finds "my col".
        if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']'))) name = name.mid(1, name.size() - 2);
        int column = columns.columnIndex(name);
        if (column < 0)
            throw std::invalid_argument(QStringLiteral("Неверная сортировка \"%1\": нет поля %2").arg(text, name).toStdString());
        keys.push_back({column, descending});
    }
    return keys;
}
