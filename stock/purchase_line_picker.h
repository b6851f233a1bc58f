#pragma once
// TForm65 "Заявки на закупку (65)": purchase lines waiting for delivery (state 1 "Закупка"). The
// rows chosen become lines of the receipt order open in TForm38, and their purchase lines move to
// state 2 "На складе".
#include <QList>

#include "data/dataset.h"
#include "data/form.h"

class TForm65 : public Form {
    QOR_FORM(TForm65)
public:
    explicit TForm65(Forms& forms);

    DataSet purchase_spec;

    // The record numbers (from 1) of the rows chosen, in the order they were chosen.
    QList<int> selection;

    void onShow() override;  // nothing chosen yet
    void onChoose();         // "Выбрать" (and a double click)
};
