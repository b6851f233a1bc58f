#pragma once
#include <array>

#include "data/widgets/form_view.h"
#include "timesheet/day_grid.h"
#include "timesheet/shift_timesheet.h"

class QComboBox;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;

// The columns of a shift's list: the name, 31 days and "Итого" (the days added, on a light fill).
std::vector<GridColumn> shiftColumns();
inline constexpr int kShiftTotalColumn = 32;

class TForm19View : public FormView {
    Q_OBJECT
public:
    explicit TForm19View(TForm19& logic);
    void load() override;

    QTabWidget* tabs;
    std::array<QTableView*, 3> grids{};
    QPushButton* rebuildButton;
    QProgressBar* progress;
    QPushButton* exportButton;
    QComboBox* monthBox;
    QComboBox* yearBox;
    QPushButton* refreshButton;
    QPushButton* printButton;
    QPushButton* exitButton;

private:
    void showProgress();
    TForm19& form_;
};
