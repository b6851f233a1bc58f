/*
 * Runs a data set's SQL text once, with its parameters written in as literals, and keeps the whole
 * result so that filter, sort and navigation never go back to the server. open and refresh send
 * boundSql through the connection, and install hands the rows to rebuildView. rebuildView fills
 * view_, a list of result row numbers in filter and sort order; current_ is a position in view_,
 * not a result row. Lower-cased text and number caches are built per column on first use and
 * dropped on each install and close. restore and BorrowedDataSet put a saved text, parameters,
 * filter and sort back, reading again only when the text or parameters changed.
 */
#include "dataset.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "sql_text.h"

DataSet::DataSet(Connection& connection, QString name, QString sql)
    : connection_(connection), name_(std::move(name)), sql_(std::move(sql)) {}

DataSet::~DataSet() = default;

// Closing first means the rows held always come from sql_; the data set stays closed until the
// next open, and parameters set earlier are kept.
void DataSet::setSql(const QString& sql) {
    close();
    sql_ = sql;
}

void DataSet::restore(const Settings& s) {
    const bool textChanged = sql_ != s.sql || params_ != s.params;
    // Taken before close() below clears active_; without it an open data set whose text changed
    // would be left closed instead of read again.
    const bool reread = active_ && textChanged;
    if (textChanged) {
        close();
        sql_ = s.sql;
        params_ = s.params;
    }
    // Only needed when nothing is read again, since open goes through install, which rebuilds the
    // view with the restored filter and sort anyway.
    const bool viewChanged = sort_ != s.sort || filter_ != s.filter || filtered_ != s.filtered;
    sort_ = s.sort;
    filter_ = s.filter;
    filtered_ = s.filtered;
    if (reread) open();
    else if (active_ && viewChanged) rebuildView();
}

// A destructor must not let an exception out, so a failed query or a filter that throws during
// restore ends with the data set closed.
BorrowedDataSet::~BorrowedDataSet() {
    try {
        ds_.restore(saved_);
    } catch (...) {
        // A lost connection or a filter that does not fit the rows read again: closed is the state
        // every window can open again from.
        ds_.close();
    }
}

// Names are lower-cased here and in boundSql, so :Q and :q bind the same value; the map holds
// ready literal text, not typed values.
void DataSet::setParam(const QString& name, qint64 value) { params_[name.toLower()] = QString::number(value); }

void DataSet::setParam(const QString& name, double value) {
    params_[name.toLower()] = sql::normalizeDecimal(sql::formatComputed(value), QStringLiteral("."));
}

void DataSet::setParam(const QString& name, const QDate& value) { params_[name.toLower()] = sql::dateLiteral(value); }

void DataSet::setParam(const QString& name, const QString& value) { params_[name.toLower()] = sql::text(value); }

// The bare keyword goes into the text, so a comparison such as "id = :x" yields null on the server
// rather than matching.
void DataSet::setParamNull(const QString& name) { params_[name.toLower()] = QStringLiteral("NULL"); }

// Scans the text once and handles three cases: quoted literals, "::" casts and ":name" parameters.
// Any other character is copied. With no parameters set, the text is returned unscanned.
QString DataSet::boundSql() const {
    if (params_.isEmpty()) return sql_;
    QString out;
    out.reserve(sql_.size() + 32);
    const qsizetype n = sql_.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql_[i];
        // Two quotes in a row stay inside the literal, so 'O''Brien' is copied whole. An unclosed
        // quote copies the rest of the text.
        if (c == QLatin1Char('\'')) {  // copy a string literal as it is
            qsizetype end = i + 1;
            while (end < n) {
                if (sql_[end] == QLatin1Char('\'')) {
                    if (end + 1 < n && sql_[end + 1] == QLatin1Char('\'')) { end += 2; continue; }
                    break;
                }
                ++end;
            }
            out += sql_.mid(i, end - i + 1);
            i = end;
            continue;
        }
        // Copying both colons together stops the second one from being read as the start of a
        // parameter. In ":p::int", :p is bound and "::int" is then copied.
        if (c == QLatin1Char(':') && i + 1 < n && sql_[i + 1] == QLatin1Char(':')) {  // a cast
            out += QLatin1String("::");
            ++i;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < n && (sql_[i + 1].isLetter() || sql_[i + 1] == QLatin1Char('_'))) {
            qsizetype end = i + 1;
            while (end < n && (sql_[end].isLetterOrNumber() || sql_[end] == QLatin1Char('_'))) ++end;
            const QString name = sql_.mid(i + 1, end - i - 1).toLower();
            auto it = params_.constFind(name);
            // An unset name throws before anything is sent, and the text is never sent with the
            // name left in it.
            if (it == params_.constEnd())
                throw DbError(QStringLiteral("07002"),
                              QStringLiteral("Параметр :%1 набора данных %2 не задан").arg(name, name_));
            // placed also sees the character before the colon; the test expects -2.5 after a minus
            // to come out as "(-2.5)".
            out += sql::placed(*it, i > 0 ? sql_[i - 1] : QChar());
            // end - 1 because the loop's ++i moves past the name.
            i = end - 1;
            continue;
        }
        out += c;
    }
    return out;
}

void DataSet::open() {
    // A failed query throws before install, so a closed data set stays closed.
    if (active_) return;
    install(connection_.query(boundSql()));
}

void DataSet::install(ResultTable result) {
    data_ = std::move(result);
    index_.clear();
    for (int c = 0; c < int(data_.columns.size()); ++c) {
        const QString key = data_.columns[size_t(c)].name.toLower();
        // Column names are matched without case, like parameter names.
        if (!index_.contains(key)) index_.insert(key, c);  // the first of equal names wins
    }
    foldedCache_.clear();
    foldedCache_.resize(data_.columns.size());
    numberCache_.clear();
    numberCache_.resize(data_.columns.size());
    // Set before rebuildView, which builds nothing for an inactive data set.
    active_ = true;
    try {
        rebuildView();
    } catch (...) {
        // A filter or sort that does not fit this result: show the rows unfiltered and unsorted.
        view_.resize(size_t(data_.rows));
        std::iota(view_.begin(), view_.end(), 0);
        current_ = view_.empty() ? -1 : 0;
        emit reset();
        // The data set stays open with every row visible, and the caller still gets the filter or
        // sort error.
        throw;
    }
}

void DataSet::close() {
    if (!active_) return;
    active_ = false;
    data_ = ResultTable{};
    view_.clear();
    foldedCache_.clear();
    numberCache_.clear();
    index_.clear();
    current_ = -1;
    eof_ = true;
    emit reset();
}

// The view is rebuilt with the current filter and sort and the cursor goes to the first row;
// RecordPosition is how callers get their record back.
void DataSet::refresh() {
    if (!active_) {
        open();
        return;
    }
    // The new rows replace the old ones only once they have arrived: a failed query leaves the
    // list showing what it showed.
    ResultTable result = connection_.query(boundSql());
    active_ = false;
    install(std::move(result));
}

void DataSet::rebuildView() {
    view_.clear();
    if (!active_) return;
    view_.reserve(size_t(data_.rows));
    if (filtered_ && !filter_.trimmed().isEmpty()) {
        FilterExpression expression(filter_, *this);
        for (int r = 0; r < data_.rows; ++r)
            if (expression.matches(r)) view_.push_back(r);
    } else {
        view_.resize(size_t(data_.rows));
        std::iota(view_.begin(), view_.end(), 0);
    }
    if (!sort_.trimmed().isEmpty()) {
        const std::vector<SortKey> keys = parseSort(sort_, *this);
        // Asking for row 0 builds the whole column cache, so the comparator only reads the caches.
        // With no rows there is no row 0 to ask for.
        for (const SortKey& k : keys) {  // fill the caches once, outside the comparisons
            if (data_.rows == 0) break;
            if (data_.columns[size_t(k.column)].numeric()) number(k.column, 0);
            else folded(k.column, 0);
        }
        std::stable_sort(view_.begin(), view_.end(), [&](int a, int b) {
            for (const SortKey& k : keys) {
                const bool na = data_.isNull(k.column, a), nb = data_.isNull(k.column, b);
                int cmp;
                if (na || nb) {
                    // Null sorts before non-null ascending and, as the result is reversed below,
                    // after it when descending; two nulls fall through to the next key.
                    cmp = int(nb) - int(na);  // nulls first
                } else if (data_.columns[size_t(k.column)].numeric()) {
                    const auto& numbers = *numberCache_[size_t(k.column)];
                    cmp = numbers[size_t(a)] < numbers[size_t(b)] ? -1 : (numbers[size_t(a)] > numbers[size_t(b)] ? 1 : 0);
                } else {
                    const ColumnText& f = *foldedCache_[size_t(k.column)];
                    cmp = f.view(a).compare(f.view(b));
                    // Folded text compares without case; equal folded text is ordered by the raw
                    // text. Keys that tie on everything keep their earlier order through
                    // stable_sort. With the test rows, sorting marka gives ids 3, 4, 1, 2, because
                    // Latin "o'brien" comes before the Cyrillic names.
                    if (cmp == 0) cmp = data_.view(k.column, a).compare(data_.view(k.column, b));
                }
                if (cmp != 0) return k.descending ? cmp > 0 : cmp < 0;
            }
            return false;
        });
    }
    current_ = view_.empty() ? -1 : 0;
    // eof is set only for an empty view, so a loop from first to eof visits each row.
    eof_ = view_.empty();
    emit reset();
}

QStringView DataSet::folded(int column, int row) const {
    auto& cache = foldedCache_[size_t(column)];
    if (!cache) {
        // Lower case letter by letter (simple mapping), so every row keeps its length and offsets.
        cache = std::make_unique<ColumnText>(data_.data[size_t(column)]);
        for (char16_t& ch : cache->chars) {
            if (ch < 128) {
                if (ch >= u'A' && ch <= u'Z') ch = char16_t(ch + 32);
            } else if (!QChar::isSurrogate(ch)) {
                ch = QChar::toLower(ch);
            }
        }
    }
    return cache->view(row);
}

double DataSet::number(int column, int row) const {
    auto& cache = numberCache_[size_t(column)];
    if (!cache) {
        cache = std::make_unique<std::vector<double>>();
        cache->reserve(size_t(data_.rows));
        // Text that is not a number converts to 0; nulls never reach the comparison through this
        // cache.
        for (int r = 0; r < data_.rows; ++r) cache->push_back(data_.view(column, r).toDouble());
    }
    return (*cache)[size_t(row)];
}

void DataSet::setRecNo(int recNo) {
    if (view_.empty()) {
        current_ = -1;
        return;
    }
    // Out-of-range numbers are clamped, so 4 on a two-row view goes to row 2. eof is cleared even
    // when the position does not change, but the signal is sent only on a move.
    const int clamped = std::clamp(recNo, 1, int(view_.size()));
    eof_ = false;
    if (clamped - 1 == current_) return;
    current_ = clamped - 1;
    emit currentChanged();
}

void DataSet::next() {
    // At the last row only eof is set and the cursor stays where it is.
    if (current_ + 1 >= int(view_.size())) {
        eof_ = true;
        return;
    }
    ++current_;
    emit currentChanged();
}

void DataSet::prior() {
    eof_ = view_.empty();
    if (current_ > 0) {
        --current_;
        emit currentChanged();
    }
}

bool DataSet::locate(const QString& field, const QString& value) {
    const int c = fieldIndex(field);
    for (int r = 0; r < int(view_.size()); ++r) {
        // Compares the exact cell text in view order, so case matters and the first match in the
        // current sort wins.
        if (data_.view(c, view_[size_t(r)]) == value) {
            setRecNo(r + 1);
            return true;
        }
    }
    return false;
}

void DataSet::setFilter(const QString& text) {
    filter_ = text;
    // With filtering off, the new text is only stored; it is checked when filtering is turned on.
    if (active_ && filtered_) rebuildView();
}

void DataSet::setFiltered(bool on) {
    // No change means no rebuild and no reset signal.
    if (filtered_ == on) return;
    filtered_ = on;
    if (active_) rebuildView();
}

void DataSet::setSort(const QString& keys) {
    sort_ = keys;
    if (active_) rebuildView();
}

int DataSet::columnIndex(const QString& name) const { return index_.value(name.toLower(), -1); }

int DataSet::fieldIndex(const QString& field) const {
    const int c = columnIndex(field);
    if (c < 0) {
        throw DbError(QStringLiteral("HY000"),
                      active_ ? QStringLiteral("%1: поле '%2' не найдено").arg(name_, field)
                              : QStringLiteral("%1: набор данных закрыт").arg(name_));
    }
    return c;
}

int DataSet::currentRow(const QString& field, int* column) const {
    *column = fieldIndex(field);
    if (current_ < 0)
        throw DbError(QStringLiteral("HY000"), QStringLiteral("%1: нет текущей записи").arg(name_));
    // Maps the visible position to its row in the result.
    return view_[size_t(current_)];
}

QString DataSet::text(const QString& field) const {
    int c;
    const int r = currentRow(field, &c);
    return data_.text(c, r);
}

bool DataSet::isNull(const QString& field) const {
    int c;
    const int r = currentRow(field, &c);
    return data_.isNull(c, r);
}

qint64 DataSet::asInt(const QString& field) const {
    const QString t = text(field);
    bool ok = false;
    // Integer text is taken as it is; anything else goes through double and is truncated, so
    // "10.0000" gives 10 and an empty text gives 0.
    qint64 v = t.toLongLong(&ok);
    if (ok) return v;
    return qint64(t.toDouble());
}

double DataSet::asDouble(const QString& field) const { return text(field).toDouble(); }

QDate DataSet::asDate(const QString& field) const {
    // Reads only the first ten characters as year-month-day, so a time part is ignored; a null
    // gives an invalid date.
    return QDate::fromString(text(field).left(10), QStringLiteral("yyyy-MM-dd"));
}

bool DataSet::asBool(const QString& field) const {
    const QString t = text(field).toLower();
    // The text is lower-cased first, so "T" and "TRUE" also count; a boolean column arrives as "1"
    // in the test.
    return t == QLatin1String("1") || t == QLatin1String("true") || t == QLatin1String("t");
}

void RecordPosition::restore(DataSet& ds) const {
    // An empty data set or a remembered 0 is left as it is; setRecNo clamps a number beyond the
    // new count.
    if (ds.recordCount() > 0 && recNo_ > 0) ds.setRecNo(recNo_);
}
