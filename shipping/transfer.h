#pragma once
// "Перемещение (73)": moves a quantity of one stock row to another warehouse. The raw-material
// store opens it in mode 36 and the finished-goods store in mode 50, each for its current row:
//     forms.get<TForm73>().showFrom(36, dm.stock);
// The source row keeps its reserve and prices; a new target row takes the source's prices and
// colour; an existing one (same item, same colour) only grows.
#include <QString>
#include <optional>

#include "data/dataset.h"
#include "data/form.h"

class TForm73 : public Form {
    QOR_FORM(TForm73)
public:
    explicit TForm73(Forms& forms);

    DataSet Stock;    // target warehouses
    DataSet balance;  // the target row's free balance

    // The caller's list whose current row is moved (set by prepare).
    DataSet* source = nullptr;

    QString groupCaption;               // the item's name
    QString sourceWarehouse;            // "Склад списания:"
    QString sourceBalance;              // the first "Кол-во на складе:"
    std::optional<qint64> target;       // "Склад прихода:"
    QString targetBalance;              // the second "Кол-во на складе:"
    QString quantity;                   // "Кол-во для перемещения:"

    enum class Box { None, Target, Quantity };
    Box focus = Box::None;

    // The warehouses offered from each store.
    static QString warehouseFilter(int mode);

    // Prepares the window for the current row of `list` in `mode` (36 or 50), shows it and tidies
    // up after it. Nothing happens for an empty list.
    void showFrom(int mode, DataSet& list);
    // The preparation alone: mode, item name, source warehouse and balance, the warehouse list
    // opened and filtered, no target, the quantity set to the whole free balance.
    void prepare(int mode, DataSet& list);
    // After the window closed: the warehouse list closed and unfiltered.
    void finish();

    void onShow() override;
    void onTargetCloseUp();  // "Склад прихода:" closed up: the target's balance
    void onSave();           // "Записать"
};

inline const QString kNotEnoughToTransfer = QStringLiteral("Недостаточно ресурсов для передачи!");
