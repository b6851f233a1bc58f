#pragma once
// Statements as templates with typed values. The template is a string literal checked by the
// compiler ("{}" marks each value, and their number must match); a value reaches it only as a
// sql::Value made by one of the functions below, each writing its kind the one way the program
// writes it. A typed number that is not a number is refused before anything is sent.
//
//   dm().cmd_all.execute(sql::statement("UPDATE t SET s_caption={}, price={} where id={}",
//                                       sql::lit(name), dm().decimal(price), sql::id(id)));
#include <QDate>
#include <QString>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

namespace sql {

// One value in statement form. Only the functions above make one.
class Value {
public:
    const QString& text() const { return text_; }

private:
    explicit Value(QString text) : text_(std::move(text)) {}
    QString text_;
    friend Value lit(const QString&);
    friend Value id(qint64);
    friend Value dec(const QString&, const QString&);
    friend Value computed(double, const QString&);
    friend Value whole(const QString&);
    friend Value date(const QDate&);
};

// A text literal: between apostrophes, an apostrophe inside doubled.
Value lit(const QString& value);
// A key or another whole number the program holds.
Value id(qint64 value);
// A typed decimal, written unquoted: empty gives 0, the first comma (or point) becomes `delimiter`.
// Throws std::invalid_argument (shown as an error box, nothing sent) when the text is no number.
Value dec(const QString& typed, const QString& delimiter);
// A decimal computed by the program (shortest text, at most 15 significant digits).
Value computed(double value, const QString& delimiter);
// A typed whole number, written as typed without surrounding blanks; refused like dec() unless it is
// digits with an optional leading minus.
Value whole(const QString& typed);
// 'DD.MM.YYYY'
Value date(const QDate& value);

// A finished statement text, made only by sql::statement().
class Statement {
public:
    const QString& text() const { return text_; }

private:
    explicit Statement(QString text) : text_(std::move(text)) {}
    QString text_;
    friend Statement fill(const char* pattern, std::size_t length, const Value* values, std::size_t count);
};

Statement fill(const char* pattern, std::size_t length, const Value* values, std::size_t count);

namespace detail {
constexpr std::size_t placeholders(const char* p) {
    std::size_t n = 0;
    for (; *p; ++p)
        if (p[0] == '{' && p[1] == '}') ++n, ++p;
    return n;
}
constexpr std::size_t length(const char* p) {
    std::size_t n = 0;
    while (p[n]) ++n;
    return n;
}

// The template of a statement with `N` values: a literal, checked while compiling.
template <std::size_t N>
struct Pattern {
    template <std::size_t L>
    consteval Pattern(const char (&text)[L]) : text(text), size(L - 1) {
        if (placeholders(text) != N) throw std::logic_error("the number of {} differs from the number of values");
    }
    const char* text;
    std::size_t size;
};
}  // namespace detail

template <class... V>
Statement statement(detail::Pattern<sizeof...(V)> pattern, const V&... values) {
    static_assert((std::is_same_v<V, Value> && ...), "a statement takes sql::Value only");
    if constexpr (sizeof...(V) == 0) {
        return fill(pattern.text, pattern.size, nullptr, 0);
    } else {
        const Value all[] = {values...};
        return fill(pattern.text, pattern.size, all, sizeof...(V));
    }
}

}  // namespace sql
