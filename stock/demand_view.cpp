/*
 * Lists TForm59's summary in four columns and colours each row from its "Купить" value: light red
 * with dark red text when there is something to buy, light green with dark green text when stock
 * exceeds the need.
 */
#include "stock/demand_view.h"

TForm59View::TForm59View(TForm59& logic, QWidget* parent)
    : ListWindowView(logic, logic.gds_needed,
                     {textColumn(QStringLiteral("ТМЦ"), QStringLiteral("marka"), 300),
                      numberColumn(QStringLiteral("Общая потреб."), QStringLiteral("all_gds_need"), 110),
                      numberColumn(QStringLiteral("На складах"), QStringLiteral("gds_stk"), 110),
                      numberColumn(QStringLiteral("Купить"), QStringLiteral("gds_need"), 110)},
                     parent) {
    grid->setMinimumSize(660, 360);
    DataSetModel* model = grid->dataModel();
    // The lambda keeps the model pointer, so each repaint reads the current gds_need text of the
    // row.
    model->rowStyle = [model](int row) {
        RowStyle s;
        switch (TForm59::buyColour(model->cell(row, QStringLiteral("gds_need")))) {
        case 1: s.background = QColor(255, 238, 238); s.foreground = QColor(128, 0, 0); break;
        case -1: s.background = QColor(238, 255, 238); s.foreground = QColor(0, 128, 0); break;
        default: break;
        }
        return s;
    };
    addExit();
    // Making exit the default lets Enter close this read-only list.
    exitButton->setDefault(true);
    fixBorder();
}
