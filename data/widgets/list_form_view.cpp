/*
 * Assembles the standard list window over a ListForm. It sizes the grid to its visible columns and
 * adds the search box, the add, edit and delete commands and the exit button; each load shows or
 * hides these from the logic's flags. dateColumn builds a centred date column.
 */
#include "list_form_view.h"

ListFormView::ListFormView(ListForm& logic, std::vector<GridColumn> columns, QWidget* parent)
    : ListWindowView(logic, logic.list(), std::move(columns), parent), list_(logic) {
    // For example visible widths of 100 and 90 give 230, which the minimum then raises to 480.
    int width = 40;  // row marker, frame and scroll bar
    for (const GridColumn& c : grid->dataModel()->columns()) width += c.hidden ? 0 : c.width;
    grid->setMinimumSize(qMax(width, 480), 360);
    // Stretch 0 keeps the search box at its width, so the stretch added next pushes the buttons to
    // the right.
    addSearchBox(logic.search, [this] { list_.onSearch(); }, 220, 0);
    addStretch();
    addButton = addCommand(QStringLiteral("Добавить"), [this] { list_.onAdd(); });
    editButton = addCommand(logic.editCaption, [this] { list_.onEdit(); });
    deleteButton = addCommand(QStringLiteral("Удалить"), [this] { list_.onDelete(); });
    addExit();
    connect(grid, &DataGrid::activatedRow, this, [this] {
        // A double click or Enter on a row runs only when the list has an edit command; otherwise
        // it does nothing.
        if (list_.hasEdit()) command([this] { list_.onRowActivated(); });
    });
    onTitleClicked([this](const QString& field) { list_.onTitleClick(field); });
}

void ListFormView::load() {
    ListWindowView::load();
    searchBox->setVisible(list_.hasSearch());
    addButton->setVisible(list_.hasAdd() && list_.addVisible);
    editButton->setVisible(list_.hasEdit());
    editButton->setText(list_.editCaption);
    editButton->setDefault(list_.editIsDefault);
    deleteButton->setVisible(list_.hasDelete() && list_.deleteVisible);
}

GridColumn dateColumn(const QString& title, const QString& field, int width) {
    GridColumn c = centredColumn(title, field, width);
    c.format = shortDate;
    return c;
}
