#pragma once
// One ODBC connection over the wide entry points of the driver manager (always UTF-8 to the server).
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <vector>

#include "db_error.h"

enum class ColumnKind { Text, Integer, Decimal, Date, DateTime, Boolean };

struct ColumnInfo {
    QString name;
    ColumnKind kind = ColumnKind::Text;
    bool numeric() const { return kind == ColumnKind::Integer || kind == ColumnKind::Decimal; }
};

// The text of one column of a fetched result, all rows in one buffer (no allocation per cell).
struct ColumnText {
    std::vector<char16_t> chars;
    std::vector<quint32> ends;  // end of row r in chars; row r starts at ends[r-1] (0 for the first)
    std::vector<char> nulls;
    QStringView view(int row) const {
        const quint32 begin = row == 0 ? 0 : ends[size_t(row) - 1];
        return QStringView(chars.data() + begin, qsizetype(ends[size_t(row)] - begin));
    }
    void append(const char16_t* text, size_t length, bool isNull) {
        chars.insert(chars.end(), text, text + length);
        ends.push_back(quint32(chars.size()));
        nulls.push_back(isNull ? 1 : 0);
    }
};

// A fetched result: column-major text with null flags.
struct ResultTable {
    std::vector<ColumnInfo> columns;
    std::vector<ColumnText> data;  // [column]
    int rows = 0;
    QStringView view(int column, int row) const { return data[size_t(column)].view(row); }
    QString text(int column, int row) const { return view(column, row).toString(); }
    bool isNull(int column, int row) const { return data[size_t(column)].nulls[size_t(row)]; }
};

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // `odbc` is an ODBC connection string: "DSN=...;UID=...;PWD=..." or "DRIVER={...};SERVER=...".
    // Every connection then sets what the program's statement texts rely on (sessionSettings()).
    void open(const QString& odbc);
    void close();
    bool isOpen() const;
    // False once the driver knows the server connection is gone (also while closed).
    bool alive() const;
    void* nativeHandle() const { return dbc_; }  // the ODBC connection handle, for measurements

    // Runs a statement (or several separated by ';'), discarding any result.
    void execute(const QString& sql);
    // Runs a query and fetches its whole result (of the last statement that returns rows).
    ResultTable query(const QString& sql);

    // Explicit transactions; outside them every statement commits on its own. A failed commit throws
    // with the server's text (the transaction is gone then); rollback never throws.
    void begin();
    void commit();
    void rollback() noexcept;
    bool inTransaction() const { return inTransaction_; }

    // Every text sent, before it is sent: (text, returnsRows).
    std::function<void(const QString&, bool)> onSend;

private:
    void* env_ = nullptr;
    void* dbc_ = nullptr;
    bool inTransaction_ = false;
    ResultTable run(const QString& sql, bool wantRows);
    void setAutocommit(bool on);
};

// Sent right after every connect: dates written DD.MM.YYYY are read day first, and an apostrophe
// doubled inside a literal is the only escape (a backslash is an ordinary character), whatever the
// server, database or login were set up with.
QString sessionSettings();

// Builds an ODBC string: values are brace-quoted so that ';' or '}' typed into a login or password
// cannot change the meaning of the string.
QString odbcValue(const QString& value);

// The data-source form of the login ("Provider=MSDASQL.1;Password=..;Persist Security Info=True;User
// ID=..;Data Source=..") as the ODBC string that opens the same data source with the same account.
// Any other string is returned unchanged.
QString odbcFromProviderString(const QString& provider);
