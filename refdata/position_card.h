#pragma once
// The position card: name, description and the department the position belongs to.
#include "dataset.h"
#include "form.h"

class TForm27 : public Form {
    QOR_FORM(TForm27)
public:
    explicit TForm27(Forms& forms);

    qint64 id = 0;         // the position changed (mode 0)
    QString name;          // "Наименование"
    QString description;   // "Описание"
    qint64 department = 0; // "Подразделение", 0 for none

    // The choices of "Подразделение".
    DataSet departments;

    void prepareNew();                       // mode 1, fields cleared
    void prepareChange(const DataSet& row);  // mode 0, the list's current row
    void onSave();                           // "Записать"
    void onClosed() override;
};
