#pragma once
// TForm59 "Потребность ТМЦ (59)": for every bought raw material, what the request lines not yet
// taken into work need, what the stores hold (reserves not subtracted) and what is left to buy.
#include "data/dataset.h"
#include "data/form.h"

class TForm59 : public Form {
    QOR_FORM(TForm59)
public:
    explicit TForm59(Forms& forms);

    DataSet gds_needed;

    // "Снабжение" / "Потребность": the summary read for the showing and closed after it.
    void showFromMenu();

    // How a row is coloured by its amount to buy, taken as a whole number: 1 to buy (red), -1 more
    // on stock than needed (green), 0 none.
    static int buyColour(const QString& gdsNeed);
};
