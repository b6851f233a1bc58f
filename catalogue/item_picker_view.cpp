/*
 * Builds the window of the second catalogue list: nine columns over TForm303's dataset, the
 * painted-row tint shared with TForm3's grid, an edit command, a search box and an exit. Both the
 * edit button and activating a row call the form's onEdit, and title clicks go to its
 * onTitleClick. Unlike TForm3's window, it has no add or delete buttons and no "..." column.
 */
#include "catalogue/item_picker_view.h"

#include "catalogue/item_list_view.h"

TForm303View::TForm303View(TForm303& logic, QWidget* parent)
    : ListWindowView(logic, logic.inventory_items,
                     {textColumn(QStringLiteral("Наименование"), QStringLiteral("marka"), 290),
                      textColumn(QStringLiteral("Номенклатура"), QStringLiteral("s_nom"), 230),
                      centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("s_identification"), 60),
                      numberColumn(QStringLiteral("Длина"), QStringLiteral("width"), 55),
                      numberColumn(QStringLiteral("Толщина"), QStringLiteral("thick"), 70),
                      numberColumn(QStringLiteral("Масса"), QStringLiteral("massa"), 55),
                      centredColumn(QStringLiteral("Краска"), QStringLiteral("s_ral"), 55),
                      numberColumn(QStringLiteral("Расх. кр."), QStringLiteral("ral_cons"), 70),
                      textColumn(QStringLiteral("Тип ТМЦ"), QStringLiteral("s_type"), 135)},
                     parent) {
    grid->setMinimumSize(1060, 440);
    paintPaintedRows(grid);
    // The lambdas keep a reference to the form, so the form must outlive the view.
    QPushButton* edit = addCommand(QStringLiteral("Изменить"), [&logic] { logic.onEdit(); });
    edit->setDefault(true);
    addSearchBox(logic.search, [&logic] { logic.onSearch(); });
    addExit();
    onRowActivated([&logic] { logic.onEdit(); });
    onTitleClicked([&logic](const QString& field) { logic.onTitleClick(field); });
    fixBorder();
}
