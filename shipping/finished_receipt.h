#pragma once
// "Приход готовой продукци (53)": one finished-goods receipt order. An order that already has lines
// only shows them; an empty one offers the finished request lines not yet received. The storekeeper
// marks lines (with their work cost) and "Сохранить" takes every marked line in: a receipt line,
// the stock row of the product in its colour, the three moving average costs (total, material,
// work) in every stock row of that product and colour and in the catalogue, the request line
// marked as received and its work records closed.
#include <QString>

#include "data/dataset.h"
#include "data/form.h"

class TForm53 : public Form {
    QOR_FORM(TForm53)
public:
    explicit TForm53(Forms& forms);

    DataSet spec_in;      // the order's lines
    DataSet app_spec_in;  // request lines that can be taken in
    DataSet q_job_price;  // sum of the recorded piece rates of a product in a request
    DataSet stock_price;  // the product's unit costs in a colour with the quantity that carries them
    DataSet cnt_stock;    // whether the warehouse has a row of the product in the colour

    // The order shown, captured when the window is prepared: every statement of a save uses it,
    // however the order list is read again meanwhile.
    qint64 orderId = 0;
    qint64 orderWarehouse = 0;
    QString sourceCaption;     // "Подразделение:"
    QString dateText;          // "Дата:"
    QString warehouseCaption;  // under "Склад отгрузки:"

    // True when the order already has lines: only they are shown, without "Принять" and "Сохранить".
    bool showsLines = false;

    // The current order of the order list.
    void prepare(const DataSet& orders);
    // Activation: the order's lines, or the candidates when it has none.
    void onShow() override;
    void onClosed() override;

    void onToggle();  // "Принять" or a double click: marks or unmarks the current candidate
    void onSave();    // "Сохранить"

    // The three unit costs after a receipt: (old unit cost x quantity on hand + cost of the line)
    // / (quantity on hand + quantity received), each rounded to 4 places.
    struct Costs {
        double price = 0, job = 0, goods = 0;
    };
    static Costs averageCosts(const Costs& old, double onHand, double total, double work, double material,
                              double received);

private:
    void readCandidates();
    bool receive(qint64 line, const QString& marka, qint64 product, qint64 colour, qint64 request);
};
