#pragma once
// TForm66 "Ведение цены (66)": one box changing the price (mode 0) or the quantity (mode 1) of the
// current line of a purchase request. The quantity may not go below what is needed.
#include <QString>

#include "data/form.h"

class DataSet;

class TForm66 : public Form {
    QOR_FORM(TForm66)
public:
    explicit TForm66(Forms& forms);

    QString groupCaption;  // the line's material
    QString fieldLabel;    // "Цена:" or "Кол-во:"
    QString value;         // the box

    // The line changed: its id, state and needed quantity when the card was opened.
    qint64 lineId = 0, lineState = 0;
    double need = 0;

    // Mode 0 price, 1 quantity, for the current line of `lines`.
    void prepare(int mode, const DataSet& lines);
    void onSave();  // "Записать"
};
