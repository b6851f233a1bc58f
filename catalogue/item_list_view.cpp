/*
 * Builds the grid window of the item catalogue over TForm3's list and wires its buttons, search
 * box, row activation, title clicks and "..." cell to the form's handlers. paintPaintedRows
 * installs a row style that reads each row's `ral` cell, so the same tint serves any grid whose
 * model has that column. load refreshes the window from the form's state each time it is shown:
 * which commands are visible, the edit caption, and whether the last column is hidden.
 */
#include "catalogue/item_list_view.h"

#include "data/datamodule.h"

void paintPaintedRows(DataGrid* grid) {
    DataSetModel* model = grid->dataModel();
    // The lambda keeps the model pointer and reads the cell when the row is painted, so the tint
    // follows the data after a reopen or a re-sort.
    model->rowStyle = [model](int row) {
        RowStyle s;
        const QString ral = model->cell(row, QStringLiteral("ral"));
        // Both the "1" and "true" texts of the flag count as painted. Any other value, empty
        // included, keeps the default background.
        if (ral == QLatin1String("1") || ral == QLatin1String("true")) s.background = QColor(238, 255, 238);
        return s;
    };
}

TForm3View::TForm3View(TForm3& logic, QWidget* parent)
    : ListWindowView(logic, logic.list(),
                     {textColumn(QStringLiteral("Наименование"), QStringLiteral("marka"), 280),
                      textColumn(QStringLiteral("Вид номенклатуры"), QStringLiteral("s_nom"), 200),
                      moneyColumn(QStringLiteral("Себес."), QStringLiteral("cost_price"), 85),
                      centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("s_identification"), 60),
                      numberColumn(QStringLiteral("Длина"), QStringLiteral("width"), 55),
                      numberColumn(QStringLiteral("Толщина"), QStringLiteral("thick"), 70),
                      numberColumn(QStringLiteral("Масса"), QStringLiteral("massa_kg"), 55),
                      numberColumn(QStringLiteral("Расх. МТР"), QStringLiteral("massa"), 75),
                      centredColumn(QStringLiteral("Краска"), QStringLiteral("s_ral"), 55),
                      numberColumn(QStringLiteral("Расх. кр."), QStringLiteral("ral_cons"), 70),
                      textColumn(QStringLiteral("Тип ТМЦ"), QStringLiteral("s_type"), 135),
                      centredColumn(QStringLiteral("ТП"), QStringLiteral("tp_cnt"), 35),
                      cellButtonColumn()},
                     parent),
      f_(logic) {
    // Every column in view within the 1280 px screen (the grid scrolls should a name be longer).
    grid->setMinimumSize(1236, 480);
    paintPaintedRows(grid);
    add_ = addCommand(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    edit_ = addCommand(QStringLiteral("Изменить"), [this] { f_.onEdit(); });
    // The default button, so pressing Enter edits the current row.
    edit_->setDefault(true);
    delete_ = addCommand(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    addSearchBox(f_.search, [this] { f_.onSearch(); });
    addExit();
    onRowActivated([this] { f_.onEdit(); });
    onTitleClicked([this](const QString& field) { f_.onTitleClick(field); });
    onCellButton([this] { f_.onTechProcesses(); });
    fixBorder();
}

void TForm3View::load() {
    ListWindowView::load();
    add_->setVisible(f_.addVisible);
    delete_->setVisible(f_.deleteVisible);
    edit_->setText(f_.editCaption);
    // Not offered while choosing, nor while the tech processes are open beneath.
    grid->setColumnHidden(grid->dataModel()->columnCount() - 1, !f_.techProcessesAvailable());
}
