#pragma once
// The client-side static cursor every list uses: the query runs once at open, the whole result is
// kept on the workstation, and filter, sort and the current record work on it without the server.
#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "connection.h"
#include "filter.h"

class DataSet : public QObject, private FilterColumns {
    Q_OBJECT
public:
    DataSet(Connection& connection, QString name, QString sql = QString());
    ~DataSet() override;

    const QString& name() const { return name_; }
    QString sql() const { return sql_; }
    void setSql(const QString& sql);  // closes the data set

    // Parameters written into the text as literals at open (":name"; "::" casts are left alone).
    void setParam(const QString& name, qint64 value);
    void setParam(const QString& name, int value) { setParam(name, qint64(value)); }
    void setParam(const QString& name, double value);
    void setParam(const QString& name, const QDate& value);
    void setParam(const QString& name, const QString& value);
    void setParamNull(const QString& name);
    QString boundSql() const;  // the text as it is sent

    void open();
    void close();
    bool active() const { return active_; }
    void refresh();  // runs the query again; on failure the old rows stay

    // Visible rows (after the filter), in sort order.
    int recordCount() const { return int(view_.size()); }
    bool isEmpty() const { return view_.empty(); }
    int recNo() const { return current_ < 0 ? 0 : current_ + 1; }  // 1-based, 0 when empty
    void setRecNo(int recNo);
    void first() { setRecNo(1); }
    void last() { setRecNo(recordCount()); }
    void next();
    void prior();
    bool eof() const { return eof_; }
    // Moves to the first visible row whose field equals the text; false (and no move) when none.
    bool locate(const QString& field, const QString& value);

    QString filter() const { return filter_; }
    bool filtered() const { return filtered_; }
    void setFilter(const QString& text);  // throws std::invalid_argument for a bad text (when active)
    void setFiltered(bool on);
    QString sort() const { return sort_; }
    void setSort(const QString& keys);

    // Text, parameters, filter and sort together, to be given back after another window borrowed
    // the data set (see BorrowedDataSet).
    struct Settings {
        QString sql;
        QMap<QString, QString> params;
        QString filter;
        bool filtered = false;
        QString sort;
    };
    Settings settings() const { return {sql_, params_, filter_, filtered_, sort_}; }
    // Puts them back. An open data set whose text or parameters change is read again.
    void restore(const Settings& settings);

    // Fields of the current record.
    bool hasField(const QString& name) const { return columnIndex(name) >= 0; }
    QString text(const QString& field) const;  // "" for null
    bool isNull(const QString& field) const;
    qint64 asInt(const QString& field) const;   // 0 for null or non-numbers
    double asDouble(const QString& field) const;
    QDate asDate(const QString& field) const;
    bool asBool(const QString& field) const;    // "1"/"true"

    // Raw access for grids: visible row r (0-based), column c.
    int columnCount() const { return int(data_.columns.size()); }
    const ColumnInfo& column(int c) const { return data_.columns[size_t(c)]; }
    int columnIndex(const QString& name) const override;
    QString cell(int row, int column) const { return data_.text(column, view_[size_t(row)]); }

signals:
    void reset();           // opened, closed, filtered or sorted
    void currentChanged();  // another record became current

private:
    ColumnKind columnKind(int column) const override { return data_.columns[size_t(column)].kind; }
    bool isNull(int column, int row) const override { return data_.isNull(column, row); }
    QStringView text(int column, int row) const override { return data_.view(column, row); }
    QStringView folded(int column, int row) const override;
    double number(int column, int row) const override;
    int fieldIndex(const QString& field) const;  // throws for an unknown field
    int currentRow(const QString& field, int* column) const;
    void rebuildView();
    void install(ResultTable result);

    Connection& connection_;
    QString name_, sql_;
    QMap<QString, QString> params_;  // name (lower case) -> literal
    bool active_ = false;
    ResultTable data_;
    std::vector<int> view_;
    int current_ = -1;
    bool eof_ = true;
    QString filter_;
    bool filtered_ = false;
    QString sort_;
    mutable std::vector<std::unique_ptr<ColumnText>> foldedCache_;
    mutable std::vector<std::unique_ptr<std::vector<double>>> numberCache_;
    QMap<QString, int> index_;
};

// Borrows a data set for the length of a scope: whatever text, parameters, filter or sort the
// borrower gives it, all of them are put back when the scope ends (see DataSet::restore). When the
// data set cannot be read again then, it is left closed.
class BorrowedDataSet {
public:
    explicit BorrowedDataSet(DataSet& ds) : ds_(ds), saved_(ds.settings()) {}
    ~BorrowedDataSet();
    BorrowedDataSet(const BorrowedDataSet&) = delete;
    BorrowedDataSet& operator=(const BorrowedDataSet&) = delete;
    DataSet& operator*() const { return ds_; }
    DataSet* operator->() const { return &ds_; }

private:
    DataSet& ds_;
    DataSet::Settings saved_;
};

// Remembers the current record number of a data set and puts it back after the data set was opened
// again (only when it has rows; the number is not compared with the new count, the cursor clamps it).
class RecordPosition {
public:
    explicit RecordPosition(const DataSet& ds) : recNo_(ds.recNo()) {}
    void restore(DataSet& ds) const;
    int recNo() const { return recNo_; }

private:
    int recNo_;
};
