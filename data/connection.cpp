#include "connection.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <QRegularExpression>
#include <clocale>
#include <cstring>
#include <utility>

namespace {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "the driver manager must use 16-bit wide chars");

const SQLWCHAR* wide(const QString& s) { return reinterpret_cast<const SQLWCHAR*>(s.utf16()); }

QString diagnostics(SQLSMALLINT type, SQLHANDLE handle, QString* state) {
    QString text;
    SQLWCHAR sqlState[6] = {0};
    SQLINTEGER native = 0;
    SQLWCHAR message[4096];
    SQLSMALLINT length = 0;
    for (SQLSMALLINT i = 1;; ++i) {
        SQLRETURN rc = SQLGetDiagRecW(type, handle, i, sqlState, &native, message,
                                      SQLSMALLINT(sizeof message / sizeof message[0]), &length);
        if (!SQL_SUCCEEDED(rc)) break;
        if (i == 1 && state) *state = QString::fromUtf16(reinterpret_cast<const char16_t*>(sqlState), 5);
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QString::fromUtf16(reinterpret_cast<const char16_t*>(message),
                                   qMin<qsizetype>(length, sizeof message / sizeof message[0] - 1));
    }
    return text.isEmpty() ? QStringLiteral("Ошибка ODBC без описания") : text;
}

bool connectionDead(SQLHDBC dbc) {
    if (!dbc) return true;
    SQLUINTEGER dead = SQL_CD_FALSE;
    if (!SQL_SUCCEEDED(SQLGetConnectAttr(dbc, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr))) return false;
    return dead == SQL_CD_TRUE;
}

// A failure of a statement or of the connection; `dbc` tells whether the connection survived it.
[[noreturn]] void fail(SQLSMALLINT type, SQLHANDLE handle, SQLHDBC dbc = SQL_NULL_HDBC) {
    QString state;
    QString text = diagnostics(type, handle, &state);
    // Class 08 is the connection's own failure; a server that ended the session (shut down, or the
    // backend terminated) leaves the driver with a dead connection and some other state.
    const bool lost = state.startsWith(QLatin1String("08")) || (dbc && connectionDead(dbc));
    throw DbError(state, text, lost);
}

void check(SQLRETURN rc, SQLSMALLINT type, SQLHANDLE handle, SQLHDBC dbc = SQL_NULL_HDBC) {
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) fail(type, handle, dbc);
}

ColumnKind kindOf(SQLSMALLINT sqlType) {
    switch (sqlType) {
    case SQL_SMALLINT: case SQL_INTEGER: case SQL_BIGINT: case SQL_TINYINT:
        return ColumnKind::Integer;
    case SQL_NUMERIC: case SQL_DECIMAL: case SQL_FLOAT: case SQL_REAL: case SQL_DOUBLE:
        return ColumnKind::Decimal;
    case SQL_TYPE_DATE: case SQL_DATE:
        return ColumnKind::Date;
    case SQL_TYPE_TIMESTAMP: case SQL_TIMESTAMP:
        return ColumnKind::DateTime;
    case SQL_BIT:
        return ColumnKind::Boolean;
    default:
        return ColumnKind::Text;
    }
}

struct Statement {
    SQLHSTMT h = SQL_NULL_HSTMT;
    explicit Statement(SQLHDBC dbc) {
        check(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h), SQL_HANDLE_DBC, dbc);
    }
    ~Statement() { if (h) SQLFreeHandle(SQL_HANDLE_STMT, h); }
};

// Dates and timestamps are fetched as structures and written as text here: the driver's own
// conversion to text parses and prints every value and costs more than the rest of the fetch.
SQLSMALLINT targetType(ColumnKind kind) {
    switch (kind) {
    case ColumnKind::Date: return SQL_C_TYPE_DATE;
    case ColumnKind::DateTime: return SQL_C_TYPE_TIMESTAMP;
    case ColumnKind::Integer: case ColumnKind::Decimal: return SQL_C_CHAR;  // plain ASCII digits
    default: return SQL_C_WCHAR;
    }
}

char16_t* putDigits(char16_t* out, unsigned value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    return out + width;
}

// 2024-03-05
size_t formatDate(const SQL_DATE_STRUCT& d, char16_t* out) {
    char16_t* p = putDigits(out, unsigned(d.year), 4);
    *p++ = u'-';
    p = putDigits(p, d.month, 2);
    *p++ = u'-';
    p = putDigits(p, d.day, 2);
    return size_t(p - out);
}

// 2024-03-05 13:14:15.123456, the fraction without trailing zeros, as the server writes it.
size_t formatTimestamp(const SQL_TIMESTAMP_STRUCT& t, char16_t* out) {
    const SQL_DATE_STRUCT d{t.year, t.month, t.day};
    char16_t* p = out + formatDate(d, out);
    *p++ = u' ';
    p = putDigits(p, t.hour, 2);
    *p++ = u':';
    p = putDigits(p, t.minute, 2);
    *p++ = u':';
    p = putDigits(p, t.second, 2);
    unsigned micro = unsigned(t.fraction / 1000);
    if (micro) {
        int digits = 6;
        while (micro % 10 == 0) {
            micro /= 10;
            --digits;
        }
        *p++ = u'.';
        p = putDigits(p, micro, digits);
    }
    return size_t(p - out);
}

// Numbers arrive as ASCII text in a bound buffer of this many characters: enough for every number
// column of the schema (t_id and t_money, numeric(15,0) and numeric(15,4), take at most 17 with sign
// and point; integers 11; a float8 24). An unconstrained numeric (t_float, or a sum or product a
// query computes) may be far longer: the server writes up to 131072 digits before the point and
// 16383 after, 147457 characters with sign and point. Such a value is read whole with SQLGetData
// instead, so no bound is needed there and none is assumed.
constexpr SQLULEN kNumberChars = 64;

// The text of a numeric column of rowset row `row` (from 0) that did not fit its bound buffer.
void readLongNumber(SQLHSTMT h, SQLUSMALLINT column, SQLULEN row, std::vector<char16_t>& text) {
    check(SQLSetPos(h, SQLSETPOSIROW(row + 1), SQL_POSITION, SQL_LOCK_NO_CHANGE), SQL_HANDLE_STMT, h);
    text.clear();
    char chunk[4096];
    for (;;) {
        SQLLEN ind = 0;
        const SQLRETURN rc = SQLGetData(h, column, SQL_C_CHAR, chunk, SQLLEN(sizeof chunk), &ind);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) fail(SQL_HANDLE_STMT, h);
        const size_t got = ind == SQL_NO_TOTAL || ind >= SQLLEN(sizeof chunk) ? sizeof chunk - 1 : size_t(qMax<SQLLEN>(ind, 0));
        for (size_t i = 0; i < got; ++i) text.push_back(char16_t(uchar(chunk[i])));
        if (rc == SQL_SUCCESS) break;  // with info: truncated, the rest follows
    }
}

// Reads one result set with bound column arrays; the rowset size is chosen so one block stays small.
void fetchAll(SQLHSTMT h, SQLSMALLINT columnCount, ResultTable& out) {
    out = ResultTable{};
    out.columns.resize(columnCount);
    std::vector<SQLLEN> widths(columnCount);
    size_t rowBytes = 0;
    for (SQLSMALLINT c = 0; c < columnCount; ++c) {
        SQLWCHAR name[256];
        SQLSMALLINT nameLength = 0, type = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        check(SQLDescribeColW(h, SQLUSMALLINT(c + 1), name, 256, &nameLength, &type, &size, &decimals, &nullable),
              SQL_HANDLE_STMT, h);
        out.columns[c].name = QString::fromUtf16(reinterpret_cast<const char16_t*>(name), qMin<int>(nameLength, 255));
        out.columns[c].kind = kindOf(type);
        SQLULEN chars = size;
        switch (out.columns[c].kind) {
        case ColumnKind::Integer: case ColumnKind::Decimal: chars = kNumberChars; break;
        case ColumnKind::Boolean: chars = 8; break;
        case ColumnKind::Date: case ColumnKind::DateTime: chars = 0; break;
        default: if (chars == 0 || chars > 8190) chars = 8190; break;
        }
        widths[c] = out.columns[c].kind == ColumnKind::Date       ? SQLLEN(sizeof(SQL_DATE_STRUCT))
                    : out.columns[c].kind == ColumnKind::DateTime ? SQLLEN(sizeof(SQL_TIMESTAMP_STRUCT))
                    : out.columns[c].numeric()                    ? SQLLEN(chars + 1)
                                                                  : SQLLEN((chars + 1) * sizeof(SQLWCHAR));
        rowBytes += size_t(widths[c]) + sizeof(SQLLEN);
    }
    SQLULEN rowsetSize = qBound<SQLULEN>(1, (4u << 20) / qMax<size_t>(rowBytes, 1), 1000);

    std::vector<std::vector<char>> buffers(columnCount);
    std::vector<std::vector<SQLLEN>> indicators(columnCount);
    for (SQLSMALLINT c = 0; c < columnCount; ++c) {
        buffers[c].resize(size_t(widths[c]) * rowsetSize);
        indicators[c].resize(rowsetSize);
    }
    SQLULEN fetched = 0;
    check(SQLSetStmtAttr(h, SQL_ATTR_ROW_BIND_TYPE, (SQLPOINTER)SQL_BIND_BY_COLUMN, 0), SQL_HANDLE_STMT, h);
    check(SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, (SQLPOINTER)rowsetSize, 0), SQL_HANDLE_STMT, h);
    check(SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0), SQL_HANDLE_STMT, h);
    for (SQLSMALLINT c = 0; c < columnCount; ++c)
        check(SQLBindCol(h, SQLUSMALLINT(c + 1), targetType(out.columns[c].kind), buffers[c].data(), widths[c],
                         indicators[c].data()),
              SQL_HANDLE_STMT, h);

    out.data.resize(columnCount);
    // The driver holds the whole result already and knows its size: reserve once instead of growing.
    SQLLEN total = 0;
    if (SQL_SUCCEEDED(SQLRowCount(h, &total)) && total > 0) {
        for (ColumnText& column : out.data) {
            column.ends.reserve(size_t(total));
            column.nulls.reserve(size_t(total));
        }
    }
    bool charsReserved = total <= 0;
    std::vector<char16_t> longNumber;
    for (;;) {
        SQLRETURN rc = SQLFetch(h);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) fail(SQL_HANDLE_STMT, h);
        for (SQLSMALLINT c = 0; c < columnCount; ++c) {
            ColumnText& column = out.data[c];
            const char* base = buffers[c].data();
            const SQLLEN maxChars = widths[c] / SQLLEN(sizeof(SQLWCHAR)) - 1;
            const ColumnKind kind = out.columns[c].kind;
            for (SQLULEN r = 0; r < fetched; ++r) {
                const SQLLEN ind = indicators[c][r];
                if (ind == SQL_NULL_DATA) {
                    column.append(nullptr, 0, true);
                    continue;
                }
                if (kind == ColumnKind::Integer || kind == ColumnKind::Decimal) {
                    if (ind == SQL_NO_TOTAL || ind > SQLLEN(kNumberChars)) {  // cut short in the buffer
                        readLongNumber(h, SQLUSMALLINT(c + 1), r, longNumber);
                        column.append(longNumber.data(), longNumber.size(), false);
                        continue;
                    }
                    char16_t text[kNumberChars];
                    const char* digits = base + size_t(widths[c]) * r;
                    const size_t length = size_t(qMax<SQLLEN>(ind, 0));
                    for (size_t i = 0; i < length; ++i) text[i] = char16_t(uchar(digits[i]));
                    column.append(text, length, false);
                    continue;
                }
                if (kind == ColumnKind::Date || kind == ColumnKind::DateTime) {
                    char16_t text[32];
                    const size_t length = kind == ColumnKind::Date
                        ? formatDate(*reinterpret_cast<const SQL_DATE_STRUCT*>(base + size_t(widths[c]) * r), text)
                        : formatTimestamp(*reinterpret_cast<const SQL_TIMESTAMP_STRUCT*>(base + size_t(widths[c]) * r), text);
                    column.append(text, length, false);
                    continue;
                }
                const SQLLEN chars = (ind == SQL_NO_TOTAL) ? maxChars : qMin<SQLLEN>(ind / SQLLEN(sizeof(SQLWCHAR)), maxChars);
                column.append(reinterpret_cast<const char16_t*>(base + size_t(widths[c]) * r), size_t(chars), false);
            }
        }
        out.rows += int(fetched);
        if (!charsReserved && fetched > 0) {  // estimate the text from the first block
            for (ColumnText& column : out.data)
                column.chars.reserve(size_t(double(column.chars.size()) / double(fetched) * double(total) * 1.1) + 16);
            charsReserved = true;
        }
    }
    SQLFreeStmt(h, SQL_UNBIND);
}

}  // namespace

Connection::Connection() {
    SQLHENV env = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env)))
        throw DbError(QStringLiteral("HY000"), QStringLiteral("Не удалось запустить диспетчер ODBC"));
    SQLSetEnvAttr(env, SQL_ATTR_ODBC_VERSION, (SQLPOINTER)SQL_OV_ODBC3, 0);
    env_ = env;
}

Connection::~Connection() {
    close();
    if (env_) SQLFreeHandle(SQL_HANDLE_ENV, env_);
}

void Connection::open(const QString& odbc) {
    close();
    // The driver formats numbers by LC_NUMERIC; anything but "C" would turn points into commas.
    std::setlocale(LC_NUMERIC, "C");
    SQLHDBC dbc = SQL_NULL_HDBC;
    check(SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc), SQL_HANDLE_ENV, env_);
    SQLWCHAR out[1024];
    SQLSMALLINT outLength = 0;
    // A command is one transaction that fails as a whole, so the driver's savepoint before every
    // statement (its default rollback level) would only cost a server round of work per statement.
    const QString withOptions = odbc + QStringLiteral(";Protocol=7.4-1");
    SQLRETURN rc = SQLDriverConnectW(dbc, nullptr, const_cast<SQLWCHAR*>(wide(withOptions)), SQL_NTS, out, 1024,
                                     &outLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        QString state;
        QString text = diagnostics(SQL_HANDLE_DBC, dbc, &state);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        throw DbError(state, text);
    }
    dbc_ = dbc;
    inTransaction_ = false;
    // Not a text of the program's own: observers do not see it.
    auto observer = std::exchange(onSend, nullptr);
    try {
        execute(sessionSettings());
    } catch (const DbError&) {
        onSend = std::move(observer);
        close();
        throw;
    }
    onSend = std::move(observer);
}

QString sessionSettings() {
    return QStringLiteral("SET DateStyle = 'ISO, DMY'; SET standard_conforming_strings = on");
}

bool Connection::alive() const { return dbc_ && !connectionDead(dbc_); }

void Connection::close() {
    if (!dbc_) return;
    if (inTransaction_) {
        SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
        inTransaction_ = false;
    }
    SQLDisconnect(dbc_);
    SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    dbc_ = nullptr;
}

bool Connection::isOpen() const { return dbc_ != nullptr; }

ResultTable Connection::run(const QString& sql, bool wantRows) {
    if (!dbc_) throw DbError(QStringLiteral("08003"), QStringLiteral("Нет подключения к базе данных"));
    if (onSend) onSend(sql, wantRows);
    Statement st(dbc_);
    ResultTable result;
    bool haveRows = false;
    SQLRETURN rc = SQLExecDirectW(st.h, const_cast<SQLWCHAR*>(wide(sql)), SQL_NTS);
    try {
        if (rc != SQL_NO_DATA) check(rc, SQL_HANDLE_STMT, st.h, dbc_);
        // Walk every result of a multi-statement text; a query keeps the last one that has columns.
        for (;;) {
            SQLSMALLINT columns = 0;
            SQLNumResultCols(st.h, &columns);
            if (columns > 0) {
                if (wantRows) {
                    fetchAll(st.h, columns, result);
                    haveRows = true;
                } else {
                    SQLCloseCursor(st.h);
                }
            }
            rc = SQLMoreResults(st.h);
            if (rc == SQL_NO_DATA) break;
            check(rc, SQL_HANDLE_STMT, st.h, dbc_);
        }
    } catch (DbError& e) {
        if (!e.connectionLost && connectionDead(dbc_)) e.connectionLost = true;
        // In a transaction the server refuses everything after an error; end it so the next
        // command starts clean.
        if (inTransaction_) rollback();
        throw;
    }
    if (wantRows && !haveRows) result = ResultTable{};
    return result;
}

void Connection::execute(const QString& sql) { run(sql, false); }

ResultTable Connection::query(const QString& sql) { return run(sql, true); }

void Connection::setAutocommit(bool on) {
    check(SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0),
          SQL_HANDLE_DBC, dbc_, dbc_);
}

void Connection::begin() {
    if (!dbc_ || inTransaction_) return;
    setAutocommit(false);
    inTransaction_ = true;
}

void Connection::commit() {
    if (!dbc_ || !inTransaction_) return;
    inTransaction_ = false;
    SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_COMMIT);
    if (!SQL_SUCCEEDED(rc)) {
        // The server's reason (a deferred check, a serialization failure, a lost connection) is in
        // the diagnostics of the commit itself; the next call on the handle would replace them.
        QString state;
        const QString text = diagnostics(SQL_HANDLE_DBC, dbc_, &state);
        const bool lost = state.startsWith(QLatin1String("08")) || connectionDead(dbc_);
        if (!lost) SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)SQL_AUTOCOMMIT_ON, 0);
        throw DbError(state, text, lost);
    }
    setAutocommit(true);
}

void Connection::rollback() noexcept {
    if (!dbc_ || !inTransaction_) return;
    inTransaction_ = false;
    // Also over a dead connection, where both calls fail: the server has ended the transaction then.
    SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
    SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT, (SQLPOINTER)SQL_AUTOCOMMIT_ON, 0);
}

QString odbcValue(const QString& value) {
    // psqlODBC takes braces off PWD only, so other values are braced only when they must be: a
    // login holding ';' then fails to connect instead of adding options to the string.
    static const QRegularExpression special(QStringLiteral("[;{}=]|^\\s|\\s$"));
    if (!value.contains(special)) return value;
    QString v = value;
    v.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

QString odbcFromProviderString(const QString& provider) {
    if (!provider.startsWith(QLatin1String("Provider=MSDASQL"), Qt::CaseInsensitive)) return provider;
    // The provider string is "Key=Value;..." with the password and login written as typed, so a value
    // may itself hold ';' or '='. The keys come in a fixed order: split on the known keys, not on ';'.
    auto between = [&](const QString& key, const QString& next) {
        qsizetype from = provider.indexOf(key);
        if (from < 0) return QString();
        from += key.size();
        qsizetype to = next.isEmpty() ? provider.size() : provider.indexOf(next, from);
        if (to < 0) to = provider.size();
        return provider.mid(from, to - from);
    };
    const QString password = between(QStringLiteral(";Password="), QStringLiteral(";Persist Security Info="));
    const QString login = between(QStringLiteral(";User ID="), QStringLiteral(";Data Source="));
    const QString source = between(QStringLiteral(";Data Source="), QString());
    return QStringLiteral("DSN=") + odbcValue(source) + QStringLiteral(";UID=") + odbcValue(login) +
           QStringLiteral(";PWD=") + odbcValue(password);
}
