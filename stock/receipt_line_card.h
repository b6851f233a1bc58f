#pragma once
// TForm40 "Ведение спецификации (40)": a receipt line typed by hand: the item (chosen in the
// catalogue), the quantity in its unit and the unit price.
#include "data/form.h"

class TForm40 : public Form {
    QOR_FORM(TForm40)
public:
    explicit TForm40(Forms& forms);

    qint64 orderId = 0;
    qint64 itemId = 0, unitId = 0;

    // Boxes.
    QString groupCaption;  // "Приходный ордер № {id}"
    QString item;          // "ТМЦ:" (read-only)
    QString unit;          // the unit beside the quantity
    QString quantity;      // "Количество:"
    QString price;         // "Цена:"

    enum class Box { None, Item, Quantity, Price };
    Box focus = Box::None;

    // "Добавить" of the lines window: mode 1, the boxes cleared, the caption naming the order.
    void prepareNew(qint64 order);
    void onChooseItem();  // a click on "ТМЦ:" or its "..."
    void onSave();        // "Записать"
    void onClosed() override;  // the unit label cleared
};
