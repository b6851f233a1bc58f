#pragma once
#include <array>

#include "data/widgets/form_view.h"
#include "timesheet/day_grid.h"
#include "timesheet/pay_timesheet.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

class TForm78View : public FormView {
    Q_OBJECT
public:
    explicit TForm78View(TForm78& logic);
    void load() override;

    // The columns of every mode's list, in order.
    static std::vector<GridColumn> columns();
    static constexpr int kNightColumn = 1, kHourPayColumn = 35;

    QStackedWidget* grids;
    std::array<QTableView*, 4> grid{};  // by mode
    QComboBox* monthBox;
    QComboBox* yearBox;
    std::array<QLabel*, 4> sums{};  // "Ср. сдел.:", "Хоз. работы:", "Сделка:", "Итого:"
    QPushButton* exitButton;

private:
    TForm78& form_;
};
