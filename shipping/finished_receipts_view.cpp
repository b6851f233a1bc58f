/*
 * Builds the order list window on stock_in, with date, number, department and warehouse columns
 * and a "..." cell. Its buttons call TForm51's handlers. load shows or hides Добавить and Удалить
 * from the logic's flags.
 */
#include "shipping/finished_receipts_view.h"

#include "data/widgets/list_form_view.h"

TForm51View::TForm51View(TForm51& logic, QWidget* parent)
    : ListWindowView(logic, logic.stock_in,
                     {dateColumn(QStringLiteral("Дата"), QStringLiteral("date_in"), 90),
                      centredColumn(QStringLiteral("№ ордера"), QStringLiteral("id"), 75),
                      textColumn(QStringLiteral("Подразделение"), QStringLiteral("jp_caption"), 250),
                      textColumn(QStringLiteral("Склад"), QStringLiteral("dep_caption"), 220), cellButtonColumn()},
                     parent),
      f_(logic) {
    grid->setMinimumSize(700, 380);
    addButton = addCommand(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    addButton->setDefault(true);
    changeButton = addCommand(QStringLiteral("Изменить"), [this] { f_.onChange(); });
    deleteButton = addCommand(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    addExit();
    // Double click and the row's "..." cell both open the order's lines.
    onRowActivated([this] { f_.onOpenOrder(); });
    onCellButton([this] { f_.onOpenOrder(); });
    fixBorder();
}

void TForm51View::load() {
    ListWindowView::load();
    // The flags are set by the opener before it shows the window; TForm50 sets both to true.
    addButton->setVisible(f_.addVisible);
    deleteButton->setVisible(f_.deleteVisible);
}
