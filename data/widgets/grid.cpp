/*
 * Shows a DataSet as a read-only Qt table model and view. DataSetModel maps each GridColumn to a
 * column index of the data set. The map is rebuilt inside a model reset on every DataSet::reset,
 * and the model serves the display, tip, edit, alignment and row-style roles. DataGrid keeps the
 * view's current row and the data set's record number in step both ways, with syncing_ breaking
 * the loop. It turns title clicks, double clicks and Enter into its own signals.
 */
#include "grid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "number_text.h"

DataSetModel::DataSetModel(DataSet& ds, std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), ds_(ds), columns_(std::move(columns)) {
    // fieldIndex_ holds one entry per column: -1 for a field the data set lacks, or for every
    // column while the data set is closed.
    remap();
    connect(&ds_, &DataSet::reset, this, [this] {
        beginResetModel();
        remap();
        endResetModel();
    });
}

void DataSetModel::remap() {
    fieldIndex_.clear();
    for (const GridColumn& c : columns_) fieldIndex_.push_back(ds_.active() ? ds_.columnIndex(c.field) : -1);
}

int DataSetModel::rowCount(const QModelIndex& parent) const {
    // A closed data set shows as an empty table.
    return parent.isValid() || !ds_.active() ? 0 : ds_.recordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QString DataSetModel::cell(int row, const QString& field) const {
    // Unlike data(), which uses the cached fieldIndex_, this looks the field up by name on each
    // call; an unknown field or a row outside the records gives an empty string.
    const int c = ds_.columnIndex(field);
    if (c < 0 || row < 0 || row >= ds_.recordCount()) return QString();
    return ds_.cell(row, c);
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    // A row past the record count, or a closed data set, yields an empty QVariant for every role.
    if (!index.isValid() || !ds_.active() || index.row() >= ds_.recordCount()) return {};
    const GridColumn& col = columns_[size_t(index.column())];
    const int field = fieldIndex_[size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole: {
        if (field < 0) return QString();
        const QString& raw = ds_.cell(index.row(), field);
        // decimals takes precedence: a number column never calls format.
        if (col.decimals >= 0) return shownNumber(raw, col.decimals);
        return col.format ? col.format(raw) : raw;
    }
    case Qt::EditRole:
    case Qt::ToolTipRole: {
        if (field < 0) return {};
        // A text cut off by its column is read whole in the tip.
        if (col.decimals < 0) return role == Qt::ToolTipRole ? data(index, Qt::DisplayRole) : QVariant();
        // A rounded number tells its whole value on demand.
        const QString& raw = ds_.cell(index.row(), field);
        const QString whole = displayNumber(raw);
        // The tip is dropped when rounding changed nothing, so only cells whose shown number
        // differs from the whole value get one.
        if (role == Qt::ToolTipRole && whole == shownNumber(raw, col.decimals)) return {};
        return whole;
    }
    case Qt::TextAlignmentRole:
        return int(col.align);
    case Qt::BackgroundRole:
        // rowStyle is called separately for the background, foreground and font roles of every
        // cell, each time reading cells through cell().
        if (rowStyle) {
            RowStyle s = rowStyle(index.row());
            if (s.background.isValid()) return s.background;
        }
        return {};
    case Qt::ForegroundRole:
        if (rowStyle) {
            RowStyle s = rowStyle(index.row());
            if (s.foreground.isValid()) return s.foreground;
        }
        return {};
    case Qt::FontRole:
        if (rowStyle && rowStyle(index.row()).bold) {
            // A bold row gets a default-constructed QFont with bold set.
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < int(columns_.size()))
        return columns_[size_t(section)].title;
    return {};
}

DataGrid::DataGrid(DataSet& ds, std::vector<GridColumn> columns, QWidget* parent)
    : QTableView(parent), ds_(ds) {
    // The model gets a copy of columns because the loop below still reads the widths and hidden
    // flags.
    model_ = new DataSetModel(ds, columns, this);
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(false);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setFixedWidth(14);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < int(columns.size()); ++i) {
        setColumnWidth(i, columns[size_t(i)].width);
        setColumnHidden(i, columns[size_t(i)].hidden);
    }
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // A title click reports the column's field name, not its section index.
        emit titleClicked(model_->columns()[size_t(section)].field);
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& cur) {
        // syncing_ keeps setRecNo from coming back through currentChanged into syncFromDataSet;
        // view row 0 is record 1, since recNo counts from 1.
        if (syncing_ || !cur.isValid()) return;
        syncing_ = true;
        ds_.setRecNo(cur.row() + 1);
        syncing_ = false;
    });
    connect(&ds_, &DataSet::currentChanged, this, &DataGrid::syncFromDataSet);
    // A model reset clears the view's current index, so it is set again from the data set's
    // record.
    connect(model_, &QAbstractItemModel::modelReset, this, &DataGrid::syncFromDataSet);
    connect(this, &QTableView::doubleClicked, this, [this] { emit activatedRow(); });
    syncFromDataSet();
}

void DataGrid::syncFromDataSet() {
    if (syncing_) return;
    syncing_ = true;
    // recNo 0 means no current record and leaves the view as it is; record 3 selects row 2 in the
    // current column, or in column 0 when there is none.
    if (ds_.active() && ds_.recNo() > 0) {
        const QModelIndex idx = model_->index(ds_.recNo() - 1, qMax(0, currentIndex().column()));
        setCurrentIndex(idx);
        scrollTo(idx);
    }
    syncing_ = false;
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    // Enter and Return are consumed here and never reach QTableView or the dialog's default
    // button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit activatedRow();
        return;
    }
    QTableView::keyPressEvent(event);
}
