#pragma once
// The role card: name, system name and whether the role is active. Saving an active role stamps
// today as its start date and clears the end date; saving an inactive one stamps the end date.
#include "dataset.h"
#include "form.h"

class TForm58 : public Form {
    QOR_FORM(TForm58)
public:
    explicit TForm58(Forms& forms);

    qint64 id = 0;       // the role changed (mode 0)
    QString name;        // "Наименование"
    QString systemName;  // "Ситемное имя"
    bool active = true;  // "Активна"

    void prepareNew();                       // mode 1: fields cleared, "Активна" ticked
    void prepareChange(const DataSet& row);  // mode 0: the list's current row
    void onSave();                           // "Записать"
};
