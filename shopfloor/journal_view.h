/*
 * Declares the journal window. Its widgets are public fields that the tests read, and grid and
 * shiftButtons are indexed by shift kind minus one. The window holds a reference to the journal,
 * whose state load() displays.
 */
#pragma once
#include <array>
#include <vector>

#include "data/widgets/form_view.h"
#include "shopfloor/journal.h"

class DataGrid;
class QAction;
class QCheckBox;
class QDateEdit;
class QPushButton;
class QStackedWidget;

class TForm45View : public FormView {
    Q_OBJECT
public:
    explicit TForm45View(TForm45& logic);
    void load() override;

    std::array<QPushButton*, 4> shiftButtons{};
    QDateEdit* datePicker;
    QCheckBox* weekendBox;
    QPushButton* refreshButton;
    QPushButton* addButton;
    QPushButton* exitButton;
    QStackedWidget* grids;
    std::array<DataGrid*, 4> grid{};  // by kind 1..4 at 0..3
    std::vector<QAction*> menuActions;  // rows of TForm45::menuCommands()

    // The journal columns, in order.
    static std::vector<struct GridColumn> columns();

private:
    TForm45& form_;
};
