#pragma once
// A grid over a DataSet: columns with titles, fields, alignment and hidden flags; per-row colours;
// a click on a title reported to the view; the grid's current row is the data set's record.
#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <vector>

#include "dataset.h"

struct GridColumn {
    QString title;
    QString field;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    int width = 100;
    bool hidden = false;
    // How to show a cell's text (for example a flag as a tick); the raw text when empty.
    std::function<QString(const QString&)> format;
    // A number column shows its cells through the one number display (number_text.h) with at most
    // this many decimals; its tip and its edit text are the stored value whole. -1: not a number.
    int decimals = -1;
};

struct RowStyle {
    QColor background, foreground;
    bool bold = false;
};

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DataSetModel(DataSet& ds, std::vector<GridColumn> columns, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Row colours and font, decided from the data set with the row made current temporarily is
    // too costly; the hook gets the row's cells through `cell(row, field)`.
    std::function<RowStyle(int row)> rowStyle;
    QString cell(int row, const QString& field) const;

    DataSet& dataSet() { return ds_; }
    const std::vector<GridColumn>& columns() const { return columns_; }

private:
    DataSet& ds_;
    std::vector<GridColumn> columns_;
    std::vector<int> fieldIndex_;
    void remap();
};

class DataGrid : public QTableView {
    Q_OBJECT
public:
    DataGrid(DataSet& ds, std::vector<GridColumn> columns, QWidget* parent = nullptr);
    DataSetModel* dataModel() const { return model_; }
    DataSet& dataSet() { return ds_; }

signals:
    void titleClicked(const QString& field);
    void activatedRow();  // double click or Enter on a row

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void syncFromDataSet();
    DataSet& ds_;
    DataSetModel* model_;
    bool syncing_ = false;
};
