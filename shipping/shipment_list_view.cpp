/*
 * Shows the document list as a grid over stock_out, with Добавить and exit. Activating a row opens
 * the current document's lines, and load shows Добавить only when the form's mode allows it.
 */
#include "shipping/shipment_list_view.h"

#include "data/widgets/list_form_view.h"

TForm67View::TForm67View(TForm67& logic, QWidget* parent)
    : ListWindowView(logic, logic.stock_out,
                     {dateColumn(QStringLiteral("Дата отгрузки"), QStringLiteral("date_out"), 100),
                      centredColumn(QStringLiteral("№ ордера"), QStringLiteral("id"), 75),
                      textColumn(QStringLiteral("Исполнитель"), QStringLiteral("p_caption"), 250),
                      textColumn(QStringLiteral("Контрагент"), QStringLiteral("jp_caption"), 270),
                      centredColumn(QStringLiteral("Состояние"), QStringLiteral("s_state"), 95)},
                     parent),
      f_(logic) {
    grid->setMinimumSize(830, 380);
    // The tint keys off the numeric state column rather than the s_state text; any state other
    // than 0 keeps the default background.
    grid->dataModel()->rowStyle = [model = grid->dataModel()](int row) {
        RowStyle s;
        // Documents still being shipped stand out.
        if (model->cell(row, QStringLiteral("state")) == QLatin1String("0")) s.background = QColor(255, 238, 238);
        return s;
    };
    addButton = addCommand(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    addExit();
    onRowActivated([this] { f_.onOpen(); });
    fixBorder();
}

void TForm67View::load() {
    ListWindowView::load();
    // Set on every load, because the mode can differ between showings.
    addButton->setVisible(f_.addVisible());
}
