/*
 * Lays out the finished-goods store window over the stock data set of TForm50. The grid has eight
 * columns: product, store, count, reserve, balance and three prices. Three commands hand off to
 * the logic's onReceipts, onTransfer and onShipping, and an exit follows them. The view keeps a
 * reference to the logic so that each button's lambda calls straight into it.
 */
#include "shipping/finished_store_view.h"

TForm50View::TForm50View(TForm50& logic, QWidget* parent)
    : ListWindowView(logic, logic.stock,
                     {textColumn(QStringLiteral("Продукция"), QStringLiteral("ii_caption"), 300),
                      textColumn(QStringLiteral("Склад"), QStringLiteral("d_caption"), 190),
                      numberColumn(QStringLiteral("Кол-во"), QStringLiteral("count"), 70),
                      numberColumn(QStringLiteral("Резерв"), QStringLiteral("reserve"), 70),
                      numberColumn(QStringLiteral("Остаток"), QStringLiteral("balance"), 70),
                      moneyColumn(QStringLiteral("Себестоимость"), QStringLiteral("price"), 115),
                      moneyColumn(QStringLiteral("МТР"), QStringLiteral("gds_price")),
                      moneyColumn(QStringLiteral("Работа"), QStringLiteral("job_price"))},
                     parent),
      f_(logic) {
    // The six sized columns add up to 815 points, and the two money columns have no given width.
    grid->setMinimumSize(1060, 420);
    // The buttons are kept in public fields so that code outside the constructor can reach them.
    receiptsButton = addCommand(QStringLiteral("Приход"), [this] { f_.onReceipts(); });
    // Приход is made the default button of the window.
    receiptsButton->setDefault(true);
    transferButton = addCommand(QStringLiteral("Перемещение"), [this] { f_.onTransfer(); });
    shippingButton = addCommand(QStringLiteral("Отгрузка"), [this] { f_.onShipping(); });
    // The exit is added after the three commands.
    addExit();
    fixBorder();
}
