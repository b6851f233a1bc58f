#pragma once
// TForm47 "Потребность ТМЦ (47)": the material issue lines over the shared `spec_out`, reserved
// lines first. "Отгрузить" issues the lines of a request line and launches it into production:
// one work order per operation of its routings, the line in state 2 with its material cost.
#include "data/dataset.h"
#include "data/form.h"

class TForm47 : public Form {
    QOR_FORM(TForm47)
public:
    explicit TForm47(Forms& forms);

    DataSet& list() const;
    DataSet ral_stk;       // the paint issue line of a request line
    DataSet tp_operation;  // the operations to turn into work orders (only while the line is in state 1)
    DataSet ral_price;     // the cost of the paint issued for the line

    bool shipVisible = true;  // "Отгрузить"

    void onShip();  // "Отгрузить" and a double click

    // The material cost of a request line: the cost of its material issue line. A double click on
    // the paint line of a painted line takes the material line beside it, so the paint is not
    // counted twice and the material not left out.
    static double materialLineCost(const DataSet& lines, qint64 requestLine, qint64 paint);
};
