#pragma once
// "Приход ГП (51)": the receipt orders of finished goods and blanks, newest first. An order is made
// empty by its card, filled once by taking finished request lines in, and deleted only while it
// has no accepted line.
#include "data/dataset.h"
#include "data/form.h"

class TForm51 : public Form {
    QOR_FORM(TForm51)
public:
    explicit TForm51(Forms& forms);

    DataSet stock_in;
    DataSet cnt_order_in;  // accepted lines of an order

    bool addVisible = true;     // "Добавить"
    bool deleteVisible = true;  // "Удалить"

    void onOpenOrder();  // double click or the row's "..." cell: the order's lines
    void onAdd();        // "Добавить": a new order, then the list again
    void onChange() {}   // "Изменить" is shown but an order is never changed
    void onDelete();     // "Удалить"
};

inline const QString kOrderHasAcceptedLines =
    QStringLiteral("У ордера есть принятые строки спецификации!\nУдаление невозможно.");
