/*
 * Builds the common list window around a ListForm: the grid and the search box both read the
 * form's data set, the buttons and grid signals run the form's commands through `command`, load
 * shows the form's command states and search text, and store copies the search text back.
 */
#include "list_form_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ListFormView::ListFormView(ListForm& logic, std::vector<GridColumn> columns, QWidget* parent)
    : FormView(logic, parent), list_(logic) {
    int width = 40;  // row marker, frame and scroll bar
    // Hidden columns add nothing; for the department list the visible widths give 40+820 = 860,
    // which is above the 480 floor.
    for (const GridColumn& c : columns) width += c.hidden ? 0 : c.width;
    grid = new DataGrid(logic.list(), std::move(columns), this);
    grid->setMinimumSize(qMax(width, 480), 360);
    searchBox = new SearchBox(logic.list(), this);
    searchBox->setMinimumWidth(220);
    addButton = new QPushButton(QStringLiteral("Добавить"), this);
    editButton = new QPushButton(logic.editCaption, this);
    deleteButton = new QPushButton(QStringLiteral("Удалить"), this);
    exitButton = new QPushButton(QStringLiteral("Выход"), this);
    // Enter in the search box is not a command unless a list makes one its default.
    for (QPushButton* b : {addButton, editButton, deleteButton, exitButton}) b->setAutoDefault(false);

    commandRow = new QHBoxLayout;
    commandRow->addWidget(searchBox);
    commandRow->addStretch();
    commandRow->addWidget(addButton);
    commandRow->addWidget(editButton);
    commandRow->addWidget(deleteButton);
    commandRow->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    layout->addLayout(commandRow);

    connect(addButton, &QPushButton::clicked, this, [this] { command([this] { list_.onAdd(); }); });
    connect(editButton, &QPushButton::clicked, this, [this] { command([this] { list_.onEdit(); }); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { command([this] { list_.onDelete(); }); });
    // Exit rejects the dialog directly rather than going through a form command.
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(grid, &DataGrid::activatedRow, this, [this] {
        // A double click or Enter edits only in windows that have an edit command.
        if (list_.hasEdit()) command([this] { list_.onEdit(); });
    });
    connect(grid, &DataGrid::titleClicked, this, [this](const QString& field) { command([this, field] { list_.onTitleClick(field); }); });
    // Unlike textChanged, textEdited is not emitted by setText, so load filling the box starts no
    // search.
    connect(searchBox, &QLineEdit::textEdited, this, [this] { command([this] { list_.onSearch(); }); });
}

void ListFormView::load() {
    FormView::load();
    // Add and Delete need both the window's capability and the current mode; Edit only changes its
    // caption and its default state.
    addButton->setVisible(list_.hasAdd() && list_.addVisible);
    editButton->setVisible(list_.hasEdit());
    editButton->setText(list_.editCaption);
    editButton->setDefault(list_.editIsDefault);
    deleteButton->setVisible(list_.hasDelete() && list_.deleteVisible);
    // Setting the text only when it has changed leaves the text and cursor untouched while the
    // user is typing.
    if (searchBox->text() != list_.search) searchBox->setText(list_.search);
}

void ListFormView::store() { list_.search = searchBox->text(); }

void ListFormView::showEvent(QShowEvent* event) {
    FormView::showEvent(event);
    searchBox->setFocus();
}

GridColumn column(const QString& title, const QString& field, int width, Qt::Alignment align) {
    GridColumn c;
    c.title = title;
    c.field = field;
    c.width = width;
    c.align = align;
    return c;
}

GridColumn dateColumn(const QString& title, const QString& field, int width) {
    GridColumn c = column(title, field, width, Qt::AlignCenter);
    c.format = shortDate;
    return c;
}
