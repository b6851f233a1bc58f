#pragma once
// TForm37 "Приходные ордера (37)": the receipt orders of the raw-material and blanks stores over the
// shared `stock_in`. An order with lines not yet accepted is painted; its lines open in TForm38.
#include "data/dataset.h"
#include "data/form.h"

class TForm37 : public Form {
    QOR_FORM(TForm37)
public:
    explicit TForm37(Forms& forms);

    DataSet& list() const;
    DataSet cnt_order_in;  // accepted lines of an order

    bool addVisible = true, deleteVisible = true;

    void onTitleClick(const QString& field);  // the sort rule of the column titles
    void onOpenLines();                        // double click or the "..." cell: the lines TForm38
    void onAdd();                              // "Добавить": an empty card TForm39
    void onEdit();                             // "Изменить": the card of the current order
    void onDelete();                           // "Удалить": an order without accepted lines

    // A row whose order has lines not yet accepted.
    static bool hasOpenLines(const QString& cntAccept) { return cntAccept.toDouble() > 0; }
    // The sort after a click on the title of `field`, given the sort now.
    static QString sortAfterClick(const QString& currentSort, const QString& field);

private:
    qint64 acceptedLines(qint64 order);
};
