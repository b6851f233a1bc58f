#pragma once
// "Спецификация (70)": request lines that are made and taken into the finished-goods store, per
// request, product, colour and price, with what is made, already on shipment lines, ordered and
// free in the stores. From a shipment document (mode 1) "Выбрать" puts a quantity of the current
// row on the document and reserves it in a store; from the main menu (mode 0) it is a list only.
#include <QString>
#include <functional>

#include "data/dataset.h"
#include "data/form.h"

class TForm70 : public Form {
    QOR_FORM(TForm70)
public:
    explicit TForm70(Forms& forms);

    DataSet app_spec;

    bool allTicked = true;      // "Все": every employee's lines
    bool chooseEnabled = true;  // "Выбрать"

    // The main menu's "Отгрузки": mode 0, every line, "Выбрать" disabled while shown.
    void showFromMenu();
    // Mode 1 for the shipment document `shipment`: the lines of employee `person` ("Все" unticked);
    // `put` runs after a quantity was put on the document (the caller reads its lines again). The
    // list is closed and the mode put back afterwards.
    void chooseFor(qint64 shipment, qint64 person, std::function<void()> put);

    void onAllClicked();  // "Все" ticked or unticked
    void onChoose();      // "Выбрать" or a double click: the quantity window, then putOnShipment()

    // What follows a saved quantity window: `quantity` of the current row from store `store` on
    // the shipment document `shipment`, reserved there; then the caller's `put` and this window
    // closed.
    void putOnShipment(qint64 shipment, double quantity, qint64 store);

private:
    bool reserve(qint64 shipment, double quantity, qint64 store);

    qint64 shipment_ = 0;
    std::function<void()> put_;
};

inline const QString kMoreThanDemand = QStringLiteral("Количество не может быть больше потребности");
inline const QString kNotEnoughStock = QStringLiteral("Недостаточно ресурсов!");
