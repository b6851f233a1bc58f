#pragma once
// The view of a list window: the grid over a data set on top and under it one row of controls,
// put together by the window (command buttons, the search box, "Выход"); and the column helpers.
#include <QPushButton>
#include <QStyledItemDelegate>
#include <functional>
#include <vector>

#include "boxes.h"
#include "form_view.h"
#include "grid.h"
#include "number_text.h"

class QGridLayout;
class QHBoxLayout;
class QLineEdit;

class ListWindowView : public FormView {
    Q_OBJECT
public:
    ListWindowView(Form& logic, DataSet& ds, std::vector<GridColumn> columns, QWidget* parent = nullptr);

    DataGrid* grid;
    SearchBox* searchBox = nullptr;
    QPushButton* exitButton = nullptr;

protected:
    // The row under the grid, filled left to right by the calls below.
    QHBoxLayout* commandRow;
    // A group above the grid (a document's header, read-only boxes put in by addHeaderBox).
    QGridLayout* addHeaderGroup(const QString& title);
    // A command button; its click runs `fn` as a command of the window.
    QPushButton* addCommand(const QString& caption, std::function<void()> fn);
    // The search box, bound to the logic's text; every change runs `changed`. It takes the free
    // width of the row unless `stretch` is 0.
    void addSearchBox(QString& text, std::function<void()> changed, int minimumWidth = 180, int stretch = 1);
    // Free space; what follows sits at the right end.
    void addStretch();
    // "Выход" at the right end closes the window.
    void addExit();
    // A double click or Enter on a row, and a click on a column title.
    void onRowActivated(std::function<void()> fn);
    void onTitleClicked(std::function<void(const QString&)> fn);
    // The "..." cell (the last column) runs `fn` for its row.
    void onCellButton(std::function<void()> fn);

    void load() override;
    void showEvent(QShowEvent* event) override;

private:
    QString* searchText_ = nullptr;
    bool stretched_ = false;
};

// A read-only box of a document header with its label before it, at `row` and the pair of grid
// columns from `column` on.
QLineEdit* addHeaderBox(QGridLayout* grid, int row, int column, const QString& caption, int width);

GridColumn textColumn(const QString& title, const QString& field, int width = 120);
GridColumn centredColumn(const QString& title, const QString& field, int width = 50);
// A decimal column, right-aligned, shown through the one number display with at most `decimals`
// places (number_text.h); a quantity unless said otherwise.
GridColumn numberColumn(const QString& title, const QString& field, int width = 70, int decimals = kQuantityDecimals);
// A sum, price or cost: kopecks.
GridColumn moneyColumn(const QString& title, const QString& field, int width = 95);
// The "..." cell of a row, painted as a small push button (see ListWindowView::onCellButton).
GridColumn cellButtonColumn();

class CellButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
