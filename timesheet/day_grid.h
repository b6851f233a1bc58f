#pragma once
// The grids of the time sheets: a name, 31 day columns and sums. Day columns of a Saturday or Sunday
// are red (cells and titles), days the month does not have are invisible under silver titles; the
// shift sheet also draws each day by its value (0 silver, 8 bold, more than 8 bold on green).
#include <QTableView>
#include <array>
#include <functional>
#include <map>
#include <set>

#include "data/widgets/grid.h"
#include "timesheet/calendar.h"

class DayGridModel : public DataSetModel {
    Q_OBJECT
public:
    DayGridModel(DataSet& ds, std::vector<GridColumn> columns, const std::array<timesheet::DayKind, 31>& kinds,
                 int firstDayColumn, QObject* parent = nullptr);
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    bool drawValues = false;
    std::set<int> filled;  // columns on the light fill (RGB 225, 228, 255)
    // Columns whose text is computed from the row rather than read.
    std::map<int, std::function<QString(int row)>> computed;
    // The day of a column, 0 for the other columns.
    int dayOf(int column) const;

private:
    const std::array<timesheet::DayKind, 31>& kinds_;
    int firstDay_;
};

class QComboBox;
class QLabel;

// The month and year lists of a sheet, each with its label.
struct MonthYearBoxes {
    QComboBox* month;
    QComboBox* year;
    QLabel* monthLabel;
    QLabel* yearLabel;
};
MonthYearBoxes monthYearBoxes(QWidget* parent);
// Shows the month and year (the years offered filled in) without reporting a change.
void showMonthYear(const MonthYearBoxes& boxes, int month, int year, const QList<int>& years);

// A read-only grid over such a model, columns sized as the model's columns say.
QTableView* dayGrid(DayGridModel* model, QWidget* parent);
// The width the grid needs to show every column that is not hidden.
int dayGridWidth(const QTableView* grid);
