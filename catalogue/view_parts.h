#pragma once
// View pieces of the catalogue and routing windows: a drop-down keyed by a data set's `id`, the
// "..." cell of a list row, number columns, and the mouse wheel that steps a focused drop-down.
#include <QComboBox>
#include <QStyledItemDelegate>
#include <optional>

#include "data/dataset.h"
#include "data/widgets/grid.h"

class QWheelEvent;

// Shows `display` of every visible row of its data set, keyed by `id`; refilled whenever the data
// set is opened, closed or filtered. Nothing chosen is an empty key.
class KeyBox : public QComboBox {
    Q_OBJECT
public:
    KeyBox(DataSet& ds, QString display, QWidget* parent = nullptr);
    std::optional<qint64> key() const;
    void setKey(std::optional<qint64> key);  // nothing chosen when the key is not in the list

private:
    void fill();
    DataSet& ds_;
    QString display_;
};

// Turning the wheel anywhere over a window moves the choice of `box` while it has the focus.
// Returns false when the event is not for it.
bool stepByWheel(QComboBox* box, QWheelEvent* event);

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
