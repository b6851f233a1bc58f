#pragma once
// "Движение МТР (74)": every change of stock quantities, incoming and outgoing, for all warehouses
// or one. The database writes the log; the window only reads it.
#include <QString>
#include <optional>

#include "data/dataset.h"
#include "data/form.h"

class TForm74 : public Form {
    QOR_FORM(TForm74)
public:
    explicit TForm74(Forms& forms);

    DataSet stock;   // the log
    DataSet stocks;  // warehouses to choose from

    bool allTicked = true;             // "Все"
    std::optional<qint64> warehouse;   // "Склад прихода:"
    bool warehouseEnabled() const { return !allTicked; }

    // The main menu's "Движение": both lists read, no warehouse, "Все" ticked and applied.
    void showFromMenu();

    void onAllClicked();         // "Все" ticked or unticked
    void onWarehouseCloseUp();   // a warehouse chosen

    // A movement's row colour: light green for incoming, light red for outgoing.
    enum class Shade { Incoming, Outgoing };
    static Shade shade(const QString& cnt);

private:
    QString lastFilter_;  // the last warehouse filter, none until a warehouse is chosen
};
