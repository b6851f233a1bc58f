#pragma once
// The client-side filter of a data set: "marka like 'ab%' and (id_type=2 or tp_cnt>0)".
// Supports =, <>, <, >, <=, >=, like (with % or * as wildcards, [x] for a literal x), and, or, not,
// parentheses; text literals in apostrophes with '' for an apostrophe. Comparisons are numeric when
// the column is numeric and the literal reads as a number, by date for date columns, otherwise by text
// without regard to letter case (Cyrillic included).
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

#include "connection.h"

class FilterColumns {
public:
    virtual ~FilterColumns() = default;
    virtual int columnIndex(const QString& name) const = 0;        // -1 when unknown
    virtual ColumnKind columnKind(int column) const = 0;
    virtual bool isNull(int column, int row) const = 0;
    virtual QStringView text(int column, int row) const = 0;
    virtual QStringView folded(int column, int row) const = 0;  // lower-case text, cached
    virtual double number(int column, int row) const = 0;          // cached
};

class FilterExpression {
public:
    // Throws std::invalid_argument with a readable message when the text cannot be parsed or names an
    // unknown column.
    FilterExpression(const QString& text, const FilterColumns& columns);
    ~FilterExpression();
    FilterExpression(FilterExpression&&) noexcept;
    bool matches(int row) const;

    struct Node;

private:
    std::unique_ptr<Node> root_;
    const FilterColumns* columns_;
};

// Pieces for building filter texts from what a user typed: the text matches literally, whatever
// apostrophes, percent signs or brackets it holds.
QString filterLiteral(const QString& typed);                      // 'it''s [%]'
QString likePrefixFilter(const QString& column, const QString& typed);    // column like 'typed%'
QString likeAnywhereFilter(const QString& column, const QString& typed);  // column like '%typed%'

// Sort keys "a, b DESC, c ASC".
struct SortKey {
    int column;
    bool descending;
};
std::vector<SortKey> parseSort(const QString& text, const FilterColumns& columns);
