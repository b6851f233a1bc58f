/*
 * Reads the stock movement log and the warehouse list, and narrows the log to one warehouse with a
 * filter on the data set. showFromMenu opens both sets, clears the chosen warehouse and applies
 * "Все" before the modal showing, then closes both sets when it returns. The filter text is kept
 * in lastFilter_, so unticking "Все" again applies the last chosen warehouse.
 */
#include "shipping/movement_log.h"

#include "data/datamodule.h"

TForm74::TForm74(Forms& f)
    : Form(f, QStringLiteral("Движение МТР (74)")),
      stock(f.dm.ADO_DB, QStringLiteral("stock"),
            QStringLiteral("select ii.marka, d.s_caption, case when sm.cnt>0 then 'Приход' else 'Расход' end as yesno, "
                           "sm.*  from stk_stocks.stk_move sm, cmn_inventory_items.inventory_items ii, "
                           "cmn_department.department d where sm.id_ii = ii.id and d.id = sm.id_stock order by d_date")),
      stocks(f.dm.ADO_DB, QStringLiteral("stocks"),
             QStringLiteral("select * from cmn_department.department d where d.type>=0")) {}

void TForm74::showFromMenu() {
    stocks.open();
    stock.open();
    warehouse.reset();
    allTicked = true;
    onAllClicked();
    ui().showModal(*this);
    stocks.close();
    stock.close();
}

void TForm74::onAllClicked() {
    // The whole log is shown when "Все" is ticked, or when it is unticked before any warehouse was
    // chosen. For example, if warehouse 7 was chosen earlier, unticking applies id_stock=7 again.
    if (allTicked || lastFilter_.isEmpty()) {
        stock.setFiltered(false);
        return;
    }
    stock.setFilter(lastFilter_);
    stock.setFiltered(true);
}

void TForm74::onWarehouseCloseUp() {
    // Without a chosen warehouse, the filter stays as it was.
    if (!warehouse) return;
    // The filter is applied at once, whether or not "Все" is ticked.
    lastFilter_ = QStringLiteral("id_stock=") + QString::number(*warehouse);
    stock.setFilter(lastFilter_);
    stock.setFiltered(true);
}

// By the sign of the movement, as the "Движение" column says it: a fractional receipt below one
// unit is still incoming.
TForm74::Shade TForm74::shade(const QString& cnt) {
    return cnt.trimmed().toDouble() > 0 ? Shade::Incoming : Shade::Outgoing;
}
