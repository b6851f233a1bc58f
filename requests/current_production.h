#pragma once
// TForm46 "Текущее производство (46)": request lines with something left to make that are being
// drawn up or reserved but not yet in work, summed per product, colour and state. A double click
// opens the material reserve for the product's lines of that state.
#include "data/dataset.h"
#include "data/form.h"

class TForm46 : public Form {
    QOR_FORM(TForm46)
public:
    explicit TForm46(Forms& forms);

    // Own query over the view of request lines; the reserve reads it again after it moved a line on.
    DataSet app_spec;

    // "Производство" / "Номенклатура": `app_spec` opened for the showing and closed after it.
    void showFromMenu();

    // Double click on a row: the reserve window over the lines of the row's product and state.
    void onRowActivated();
};
