#pragma once
// TForm9 "Ведение оераций": one operation type, adding (mode 1) or changing (mode 2) the current row
// of the type list.
#include <QString>

#include "data/form.h"

class TForm9 : public Form {
    QOR_FORM(TForm9)
public:
    explicit TForm9(Forms& forms);

    QString name;         // "Операция"
    QString description;  // "Описание"

    void onSave();  // "Записать"
};
