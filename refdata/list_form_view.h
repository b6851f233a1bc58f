#pragma once
// The view of a reference list: the grid, the search box under it and the command row.
#include <QPushButton>
#include <vector>

#include "boxes.h"
#include "form_view.h"
#include "grid.h"
#include "list_form.h"

class QHBoxLayout;

class ListFormView : public FormView {
    Q_OBJECT
public:
    ListFormView(ListForm& logic, std::vector<GridColumn> columns, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    DataGrid* grid;
    SearchBox* searchBox;
    QPushButton *addButton, *editButton, *deleteButton, *exitButton;

protected:
    void showEvent(QShowEvent* event) override;
    // The row beside the search box, for a list's own controls.
    QHBoxLayout* commandRow;

private:
    ListForm& list_;
};

GridColumn column(const QString& title, const QString& field, int width, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// Column of a date field shown as DD.MM.YYYY.
GridColumn dateColumn(const QString& title, const QString& field, int width = 90);
