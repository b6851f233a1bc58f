/*
 * Lists TForm47's issue lines in an eight-column grid, with the date shown short. "Отгрузить" and
 * activating a row both call onShip, and load shows or hides that button as shipVisible says.
 */
#include "stock/launch_view.h"

#include "data/list_form.h"

TForm47View::TForm47View(TForm47& logic, QWidget* parent)
    : ListWindowView(logic, logic.list(),
                     {textColumn(QStringLiteral("Марка"), QStringLiteral("marka"), 300),
                      textColumn(QStringLiteral("Склад отгрузки"), QStringLiteral("s_caption"), 170),
                      numberColumn(QStringLiteral("Количество"), QStringLiteral("cnt_gds"), 90),
                      centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("msm_caption"), 60),
                      [] {
                          // The date column is built in a lambda so its format can be set inside
                          // the column list.
                          GridColumn c = centredColumn(QStringLiteral("Дата"), QStringLiteral("d_datetime"), 90);
                          c.format = shortDate;
                          return c;
                      }(),
                      centredColumn(QStringLiteral("Заявка"), QStringLiteral("id_app_doc"), 60),
                      centredColumn(QStringLiteral("Стр. спец."), QStringLiteral("id_app_spec"), 70),
                      centredColumn(QStringLiteral("Отпущено"), QStringLiteral("yesno"), 80)},
                     parent),
      f_(logic) {
    grid->setMinimumSize(1000, 420);
    ship_ = addCommand(QStringLiteral("Отгрузить"), [this] { f_.onShip(); });
    // As the default button, Отгрузить is the one pressed by Enter.
    ship_->setDefault(true);
    addExit();
    onRowActivated([this] { f_.onShip(); });
    fixBorder();
}

void TForm47View::load() {
    ListWindowView::load();
    ship_->setVisible(f_.shipVisible);
}
