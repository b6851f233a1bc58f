#pragma once
// "Ввод количества (71)": the quantity of a new shipment line and the store it leaves from, chosen
// among the stores with free stock of the product in its colour.
#include <QString>
#include <optional>

#include "data/dataset.h"
#include "data/form.h"

// What a saved quantity window hands back: the quantity and the store it leaves from.
struct ShipmentQuantity {
    double quantity = 0;
    qint64 store = 0;
};

class TForm71 : public Form {
    QOR_FORM(TForm71)
public:
    explicit TForm71(Forms& forms);

    DataSet stock;  // stores with free stock of the product in the colour

    QString groupCaption;        // "Заявка на отгрузку №" and the document's number
    QString quantity;            // "Количество:"
    std::optional<qint64> store; // "Склад отгрузки ГП:" (key id_stock)
    double demand = 0;           // what the request line still has to put on shipment lines

    enum class Box { None, Quantity, Store };
    Box focus = Box::None;

    // The document's number, the quantity offered, what is left to ship, and the stores of the
    // product in its colour.
    void prepare(const QString& shipment, const QString& offered, double left, qint64 product, qint64 colour);
    // Prepares the window, shows it and hands back what was saved (nothing when it was cancelled);
    // the stores are closed again afterwards.
    std::optional<ShipmentQuantity> ask(const QString& shipment, const QString& offered, double left, qint64 product,
                                        qint64 colour);
    void onShow() override;
    void onSave();  // "Записать"

    // What "Записать" accepted; empty until then.
    std::optional<ShipmentQuantity> saved;
};
