/*
 * Draws the time-sheet grids' day columns over a DataSetModel: a column is mapped to a day through
 * the first day column, the day's kind is read from an array held by reference, and the ink, font
 * and background roles follow from it once computed and filled columns have had their say. Free
 * functions build the read-only view, measure the width it needs and fill the month and year boxes
 * without emitting change signals.
 */
#include "timesheet/day_grid.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QPalette>

using timesheet::CellLook;
using timesheet::DayKind;

namespace {

const QColor kFill(225, 228, 255);
const QColor kGreenFill(192, 220, 192);
const QColor kSilver(192, 192, 192);

}  // namespace

// kinds_ is a reference, so the caller's array must outlive the model, and every call reads its
// current contents.
DayGridModel::DayGridModel(DataSet& ds, std::vector<GridColumn> columns, const std::array<DayKind, 31>& kinds,
                           int firstDayColumn, QObject* parent)
    : DataSetModel(ds, std::move(columns), parent), kinds_(kinds), firstDay_(firstDayColumn) {}

int DayGridModel::dayOf(int column) const {
    // With the first day in column 2, column 2 gives day 1 and column 32 day 31; column 33 gives
    // 32 and so 0.
    const int day = column - firstDay_ + 1;
    return day >= 1 && day <= 31 ? day : 0;
}

QVariant DayGridModel::data(const QModelIndex& index, int role) const {
    const int column = index.column();
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        // A computed text may be longer than its column: the tip shows it whole.
        const auto it = computed.find(column);
        if (it != computed.end()) return it->second(index.row());
    }
    // The light fill is tested before the day look, so a filled column never shows the green fill.
    if (filled.count(column) && role == Qt::BackgroundRole) return kFill;
    const int day = dayOf(column);
    // Non-day columns, and roles other than ink, font and background, keep the base model's
    // answer.
    if (day == 0 || (role != Qt::ForegroundRole && role != Qt::FontRole && role != Qt::BackgroundRole))
        return DataSetModel::data(index, role);
    const DayKind kind = kinds_[size_t(day - 1)];
    CellLook look;
    // With drawValues the look depends on the number the cell shows; without it only the column's
    // kind decides the ink.
    if (drawValues) {
        look = timesheet::cellLook(DataSetModel::data(index, Qt::DisplayRole).toString(), kind);
    } else {
        look.ink = kind == DayKind::Weekend ? CellLook::Ink::Red
                   : kind == DayKind::Beyond ? CellLook::Ink::Invisible
                                             : CellLook::Ink::Normal;
    }
    switch (role) {
    case Qt::ForegroundRole:
        switch (look.ink) {
        case CellLook::Ink::Normal: return {};
        case CellLook::Ink::Red: return QColor(Qt::red);
        case CellLook::Ink::Silver: return kSilver;
        // Invisible ink is the palette's base colour, the colour a view paints cells with by
        // default, so the text does not stand out.
        case CellLook::Ink::Invisible: return QPalette().color(QPalette::Base);
        }
        return {};
    case Qt::FontRole:
        if (look.bold) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return look.greenFill ? QVariant(kGreenFill) : QVariant();
    }
}

QVariant DayGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const int day = orientation == Qt::Horizontal ? dayOf(section) : 0;
    if (day > 0 && role == Qt::ForegroundRole) {
        switch (kinds_[size_t(day - 1)]) {
        case DayKind::Weekend: return QColor(Qt::red);
        case DayKind::Beyond: return kSilver;
        case DayKind::Workday: return {};
        }
    }
    return DataSetModel::headerData(section, orientation, role);
}

QTableView* dayGrid(DayGridModel* model, QWidget* parent) {
    auto* grid = new QTableView(parent);
    // Reparenting gives the grid ownership of the model, which is then deleted with it.
    model->setParent(grid);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->verticalHeader()->setFixedWidth(14);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setMinimumSectionSize(18);
    const auto& cols = model->columns();
    for (int c = 0; c < int(cols.size()); ++c) {
        grid->setColumnWidth(c, cols[size_t(c)].width);
        grid->setColumnHidden(c, cols[size_t(c)].hidden);
    }
    return grid;
}

int dayGridWidth(const QTableView* grid) {
    // Two frame widths, the row-title column and 18 pixels for the scroll bar, then each shown
    // column's width is added.
    int width = 2 * grid->frameWidth() + grid->verticalHeader()->width() + 18;  // room for the scroll bar
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c)) width += grid->columnWidth(c);
    return width;
}

MonthYearBoxes monthYearBoxes(QWidget* parent) {
    MonthYearBoxes b;
    b.month = new QComboBox(parent);
    // Items are in calendar order, so a month's index is its number minus one.
    b.month->addItems(timesheet::monthNames());
    b.year = new QComboBox(parent);
    b.monthLabel = new QLabel(QStringLiteral("&Месяц"), parent);
    b.monthLabel->setBuddy(b.month);
    b.yearLabel = new QLabel(QStringLiteral("&Год"), parent);
    b.yearLabel->setBuddy(b.year);
    return b;
}

void showMonthYear(const MonthYearBoxes& b, int month, int year, const QList<int>& years) {
    // Blocking both boxes keeps the index change, the clear and the refill from emitting change
    // signals while they are set.
    const QSignalBlocker blockMonth(b.month), blockYear(b.year);
    b.month->setCurrentIndex(month - 1);
    b.year->clear();
    for (int y : years) b.year->addItem(QString::number(y));
    b.year->setCurrentText(QString::number(year));
}
