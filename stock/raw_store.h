#pragma once
// TForm36 "Склад сырья и заготовок (36)": what lies in the raw-material and blanks stores, item by
// item, over the shared `stock`. Goods arrive through "Приход" (the receipt orders), leave for
// production through "Расход" (the issue lines to launch).
#include "data/form.h"

class DataSet;

class TForm36 : public Form {
    QOR_FORM(TForm36)
public:
    explicit TForm36(Forms& forms);

    DataSet& list() const;

    // "Приход" and "Расход" (the main menu shows them).
    bool receiveVisible = true, consumeVisible = true;

    // The main menu's "Склады" / "Склад сырья и заготовок": mode 0, `stock` opened and sorted by
    // item, both commands shown; `stock` closed after.
    void showFromMenu();

    // Each activation: only rows with something on hand or reserved.
    void onActivate();
    void onShow() override;
    void onClosed() override;  // the filter off again for the other windows that read `stock`

    void onReceive();   // "Приход": the receipt orders TForm37
    void onTransfer();  // "Перемещение": the transfer window TForm73 in mode 36 for the current row
    void onConsume();   // "Расход": the issue lines TForm47

    static const QString kOnHandFilter;
};
