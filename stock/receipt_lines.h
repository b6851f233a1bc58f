#pragma once
// TForm38 "Ведение спецификаций (38)": the lines of one receipt order. A line is typed by hand
// ("Добавить") or taken from purchase lines ("Заявка"); a double click accepts it into stock at the
// moving average price. Lines are not edited: a wrong one is deleted and entered again.
#include <optional>

#include "data/dataset.h"
#include "data/form.h"

class TForm38 : public Form {
    QOR_FORM(TForm38)
public:
    explicit TForm38(Forms& forms);

    qint64 orderId = 0;  // the order shown (set by the order list)

    DataSet spec_in;      // the order's lines
    DataSet cnt_stock;    // whether the receiving store has a row of the item
    DataSet price_stock;  // the item's unit price and quantity over all stores

    // The order's header as the order list's current row shows it.
    QString header(const QString& field) const;

    // A line not yet accepted (painted in the grid).
    static bool isOpen(const QString& plus) { return plus != QLatin1String("ok"); }

    void onAccept();         // double click on a line
    void onAdd();            // "Добавить": the card TForm40
    void onPurchaseLines();  // "Заявка": the purchase lines TForm65
    void onDelete();         // "Удалить"
    // After closing, however it closed: the order list read again (its painting follows the lines),
    // with its sort and row kept.
    void onClosed() override;

    // The new average price of an item after a receipt: what the stores hold (C at the unit price P)
    // together with c at the price p. Empty when C + c is 0.
    static std::optional<double> averagePrice(double P, double C, double p, double c);
};
