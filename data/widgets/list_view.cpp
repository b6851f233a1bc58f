/*
 * Base view of list windows: a DataGrid fills the top of a vertical layout, and commandRow below
 * collects controls in the order of the calls. Every button, search change, row activation, title
 * click and cell-button click goes through FormView::command, so the logic sees the stored boxes
 * and the widgets are reloaded afterwards. Free helpers add header boxes and build the common
 * column kinds, and CellButtonDelegate paints the "..." cell as a push button.
 */
#include "list_view.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>


ListWindowView::ListWindowView(Form& logic, DataSet& ds, std::vector<GridColumn> columns, QWidget* parent)
    : FormView(logic, parent) {
    grid = new DataGrid(ds, std::move(columns), this);
    grid->horizontalHeader()->setSectionsMovable(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    commandRow = new QHBoxLayout;
    layout->addLayout(commandRow);
}

QGridLayout* ListWindowView::addHeaderGroup(const QString& title) {
    auto* header = new QGroupBox(title, this);
    // Inserting at index 0 puts the group above the grid; the cast relies on the layout from the
    // constructor being a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, header);
    return new QGridLayout(header);
}

QLineEdit* addHeaderBox(QGridLayout* grid, int row, int column, const QString& caption, int width) {
    // Label and box are parented to the layout's widget, the group box from addHeaderGroup; the
    // buddy lets focusLabelled find the box by its caption.
    QWidget* parent = grid->parentWidget();
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setMinimumWidth(width);
    auto* label = new QLabel(caption, parent);
    label->setBuddy(box);
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
    return box;
}

QPushButton* ListWindowView::addCommand(const QString& caption, std::function<void()> fn) {
    auto* b = new QPushButton(caption, this);
    // Enter in the search box is no command unless a window makes one its default.
    b->setAutoDefault(false);
    commandRow->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, fn] { command(fn); });
    return b;
}

void ListWindowView::addSearchBox(QString& text, std::function<void()> changed, int minimumWidth, int stretch) {
    // The view keeps a pointer to the logic's string, so that string must outlive the view.
    searchText_ = &text;
    searchBox = new SearchBox(grid->dataSet(), this);
    searchBox->setMinimumWidth(minimumWidth);
    commandRow->addWidget(searchBox, stretch);
    connect(searchBox, &QLineEdit::textChanged, this, [this, changed](const QString& typed) {
        *searchText_ = typed;
        command(changed);
    });
}

void ListWindowView::addStretch() {
    commandRow->addStretch();
    stretched_ = true;
}

void ListWindowView::addExit() {
    // A stretch is added only if none exists yet, so "Выход" ends at the right without a second
    // spring.
    if (!stretched_) addStretch();
    exitButton = new QPushButton(QStringLiteral("Выход"), this);
    exitButton->setAutoDefault(false);
    commandRow->addWidget(exitButton);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
}

void ListWindowView::onRowActivated(std::function<void()> fn) {
    connect(grid, &DataGrid::activatedRow, this, [this, fn] { command(fn); });
}

void ListWindowView::onTitleClicked(std::function<void(const QString&)> fn) {
    connect(grid, &DataGrid::titleClicked, this, [this, fn](const QString& field) { command([&] { fn(field); }); });
}

void ListWindowView::onCellButton(std::function<void()> fn) {
    // The delegate and click handler bind to the last model column, so cellButtonColumn has to be
    // the last column; last-section stretching is turned off so the cell keeps its 24-pixel width.
    const int last = grid->dataModel()->columnCount() - 1;
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->setItemDelegateForColumn(last, new CellButtonDelegate(grid));
    connect(grid, &QTableView::clicked, this, [this, fn, last](const QModelIndex& index) {
        if (index.column() == last) command(fn);
    });
}

void ListWindowView::load() {
    FormView::load();
    if (searchBox && searchText_ && searchBox->text() != *searchText_) {
        // The blocker keeps textChanged from running the search command again from inside load;
        // the text is written only when it differs.
        const QSignalBlocker block(searchBox);
        searchBox->setText(*searchText_);
    }
}

void ListWindowView::showEvent(QShowEvent* event) {
    FormView::showEvent(event);
    // After the base show handling, a visible search box takes the focus.
    if (searchBox && searchBox->isVisibleTo(this)) searchBox->setFocus();
}

GridColumn textColumn(const QString& title, const QString& field, int width) {
    GridColumn c;
    c.title = title;
    c.field = field;
    c.width = width;
    return c;
}

GridColumn centredColumn(const QString& title, const QString& field, int width) {
    GridColumn c = textColumn(title, field, width);
    c.align = Qt::AlignCenter;
    return c;
}

GridColumn numberColumn(const QString& title, const QString& field, int width, int decimals) {
    GridColumn c = textColumn(title, field, width);
    c.align = Qt::AlignRight | Qt::AlignVCenter;
    c.decimals = decimals;
    return c;
}

GridColumn moneyColumn(const QString& title, const QString& field, int width) {
    return numberColumn(title, field, width, kMoneyDecimals);
}

GridColumn cellButtonColumn() {
    GridColumn c;
    c.field = QStringLiteral("id");
    c.align = Qt::AlignCenter;
    c.width = 24;
    // The id field only gives the cell a value; the format shows "..." whatever the id is.
    c.format = [](const QString&) { return QStringLiteral("..."); };
    return c;
}

void CellButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex&) const {
    QStyleOptionButton button;
    // The button is inset by one pixel on every side so it sits inside the cell's borders.
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = QStringLiteral("...");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    // The view's style is used when there is a widget, the application style otherwise; every
    // row's button is drawn enabled and raised.
    const QWidget* w = option.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_PushButton, &button, painter, w);
}
