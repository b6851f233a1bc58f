#pragma once
// View pieces of the catalogue and routing lists: the "..." cell of a list row and number columns.
#include <QStyledItemDelegate>

#include "data/dataset.h"
#include "data/widgets/grid.h"

// The "..." cell: painted as a small push button in the last column of a list.
class CellButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
GridColumn cellButtonColumn();

// A decimal column: stored text shown with the decimal comma, right-aligned.
GridColumn numberColumn(const QString& title, const QString& field, int width = 70);
GridColumn textColumn(const QString& title, const QString& field, int width = 120);
GridColumn centredColumn(const QString& title, const QString& field, int width = 50);

// The shape of the catalogue and routing lists: the grid on top, under it a row of commands with
// the search box, and "Выход" (the cancel button) at its end.
#include <QPushButton>
#include <functional>

#include "data/widgets/boxes.h"
#include "data/widgets/form_view.h"

class QHBoxLayout;

class ListWindowView : public FormView {
    Q_OBJECT
public:
    ListWindowView(Form& logic, DataSet& ds, std::vector<GridColumn> columns, QWidget* parent = nullptr);

    DataGrid* grid;
    SearchBox* searchBox = nullptr;
    QPushButton* exitButton = nullptr;

protected:
    // A command button in the row; its click runs `fn` as a command of the window.
    QPushButton* addCommand(const QString& caption, std::function<void()> fn);
    // The search box, bound to the logic's text; every change runs `changed`.
    void addSearchBox(QString& text, std::function<void()> changed);
    // "Выход" closes the window.
    void addExit();
    // A double click or Enter on a row, and a click on a column title.
    void onRowActivated(std::function<void()> fn);
    void onTitleClicked(std::function<void(const QString&)> fn);
    // The "..." cell (the last column) runs `fn` for its row.
    void onCellButton(std::function<void()> fn);

    void load() override;
    void showEvent(QShowEvent* event) override;

private:
    QHBoxLayout* row_;
    QString* searchText_ = nullptr;
};
