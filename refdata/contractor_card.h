#pragma once
// The contractor card: short and full name, ИНН and ОГРН, written as typed.
#include "dataset.h"
#include "form.h"

class TForm14 : public Form {
    QOR_FORM(TForm14)
public:
    explicit TForm14(Forms& forms);

    qint64 id = 0;      // the contractor changed (mode 0)
    QString shortName;  // "Наименование"
    QString fullName;   // "Полное ниамен."
    QString inn;        // "ИНН"
    QString ogrn;       // "ОГРН"

    void prepareNew();                       // mode 1, the four fields cleared
    void prepareChange(const DataSet& row);  // mode 0, the list's current row
    void onSave();                           // "Записать"
};
