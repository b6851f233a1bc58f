#pragma once
// The texts the item catalogue is read with while it chooses for another window, in one place. The
// catalogue's own list is the data module's `inventory_items`; a chooser borrows that list with one of
// these texts (TForm3::chooseItem). The second catalogue TForm303 has a text of its own that its caller
// completes with a condition.
#include <QString>

namespace CatalogueQuery {

// The tech process window's product (mode 33): anything but raw material.
extern const QString techProcessProduct;
// The tech process window's material (mode 3): neither blanks nor paint.
extern const QString techProcessMaterial;
// A receipt order line (mode 4): anything but blanks, item 0 left out.
extern const QString receiptItem;
// A request line (mode 44): anything but raw material, item 0 left out (the chooser then shows only
// items with a tech process).
extern const QString requestProduct;
// A purchase line (mode 63): raw material and paint, item 0 left out.
extern const QString purchaseMaterial;

// The second catalogue TForm303: its text without a condition, and the conditions of the tech process
// window (materials; anything in mode 11).
extern const QString secondList;
extern const QString secondListMaterial;
extern const QString secondListAnything;

}  // namespace CatalogueQuery
