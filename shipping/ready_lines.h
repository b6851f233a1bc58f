#pragma once
// "Спецификация (70)": request lines that are made and taken into the finished-goods store, per
// request, product, colour and price, with what is made, already on shipment lines, ordered and
// free in the stores. From a shipment document (mode 1) "Выбрать" puts a quantity of the current
// row on the document and reserves it in a store; from the main menu (mode 0) it is a list only.
#include <QString>

#include "data/dataset.h"
#include "data/form.h"

class TForm70 : public Form {
    QOR_FORM(TForm70)
public:
    explicit TForm70(Forms& forms);

    DataSet app_spec;

    bool allTicked = true;      // "Все": every employee's lines
    bool chooseEnabled = true;  // "Выбрать"

    // Returned by the quantity window: 0 until it is saved.
    double quantity = 0;
    qint64 storeId = 0;

    // The main menu's "Отгрузки": mode 0, every line, "Выбрать" disabled while shown.
    void showFromMenu();

    void onAllClicked();  // "Все" ticked or unticked
    void onChoose();      // "Выбрать" or a double click: the quantity window, then putOnShipment()

    // What follows a saved quantity window: `quantity` of the current row from store `storeId` on
    // the shipment document of the lines window, reserved there; then the lines read again and
    // this window closed. Nothing when the quantity window was cancelled.
    void putOnShipment();

private:
    bool reserve(qint64 shipment);
};

inline const QString kMoreThanDemand = QStringLiteral("Количество не может быть больше потребности");
inline const QString kNotEnoughStock = QStringLiteral("Недостаточно ресурсов!");
