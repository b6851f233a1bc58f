#pragma once
// The view of a list built on ListForm: the grid, under it the search box and the commands.
#include <vector>

#include "list_form.h"
#include "list_view.h"

class ListFormView : public ListWindowView {
    Q_OBJECT
public:
    ListFormView(ListForm& logic, std::vector<GridColumn> columns, QWidget* parent = nullptr);
    void load() override;

    QPushButton *addButton, *editButton, *deleteButton;

private:
    ListForm& list_;
};

// Column of a date field shown as DD.MM.YYYY.
GridColumn dateColumn(const QString& title, const QString& field, int width = 90);
