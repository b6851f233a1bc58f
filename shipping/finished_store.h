#pragma once
// The finished-goods store "Склад ГП (50)": what lies in the finished-goods and blanks warehouses,
// product by product and colour by colour with its three unit costs. It opens the receipt orders
// of finished goods, the transfer of the current row and the shipment documents.
#include "data/dataset.h"
#include "data/form.h"

class TForm50 : public Form {
    QOR_FORM(TForm50)
public:
    explicit TForm50(Forms& forms);

    DataSet stock;

    // The main menu's "Склад ГП и заготовок": the list read for the showing and closed after it.
    void showFromMenu();
    // Each activation shows only rows with something on hand or reserved.
    void onShow() override;

    void onReceipts();  // "Приход"
    void onTransfer();  // "Перемещение" for the current row
    void onShipping();  // "Отгрузка"

    // The filter the list is shown with.
    static const QString kOnHand;
};
