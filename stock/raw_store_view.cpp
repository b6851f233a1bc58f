/*
 * Lays out the store grid with item, on-hand, reserve, free balance, store and price columns and
 * the three commands, each wired to TForm36. load shows or hides "Приход" and "Расход" from the
 * logic's flags each time data is loaded, while "Перемещение" is always shown.
 */
#include "stock/raw_store_view.h"

#include <QEvent>

TForm36View::TForm36View(TForm36& logic, QWidget* parent)
    : ListWindowView(logic, logic.list(),
                     {textColumn(QStringLiteral("ТМЦ"), QStringLiteral("ii_caption"), 300),
                      numberColumn(QStringLiteral("На складе"), QStringLiteral("count"), 90),
                      numberColumn(QStringLiteral("Резерв"), QStringLiteral("reserve"), 90),
                      numberColumn(QStringLiteral("Свобод. ост."), QStringLiteral("balance"), 90),
                      textColumn(QStringLiteral("Склад"), QStringLiteral("d_caption"), 170),
                      moneyColumn(QStringLiteral("Цена"), QStringLiteral("price"), 150)},
                     parent),
      f_(logic) {
    grid->setMinimumSize(940, 460);
    receive_ = addCommand(QStringLiteral("Приход"), [this] { f_.onReceive(); });
    receive_->setDefault(true);
    transfer_ = addCommand(QStringLiteral("Перемещение"), [this] { f_.onTransfer(); });
    consume_ = addCommand(QStringLiteral("Расход"), [this] { f_.onConsume(); });
    addExit();
    fixBorder();
}

void TForm36View::load() {
    ListWindowView::load();
    receive_->setVisible(f_.receiveVisible);
    consume_->setVisible(f_.consumeVisible);
}

// Coming back from a window opened over it counts as an activation: the list filters again.
bool TForm36View::event(QEvent* e) {
    // The check on f_.visible means activations before the logic counts as shown, or after it has
    // closed, leave the shared stock filter alone.
    if (e->type() == QEvent::WindowActivate && f_.visible) command([this] { f_.onActivate(); });
    return ListWindowView::event(e);
}
