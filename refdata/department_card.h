#pragma once
// The department card: name, description, parent department and, for a warehouse, its kind.
#include <QStringList>

#include "dataset.h"
#include "form.h"

class TForm31 : public Form {
    QOR_FORM(TForm31)
public:
    explicit TForm31(Forms& forms);

    // Warehouse kinds; the index is the stored `type`.
    static const QStringList kinds;

    qint64 id = 0;        // the department changed (mode 0)
    QString name;         // "Наименование"
    QString description;  // "Описание"
    qint64 parent = 0;    // "Род. подразделение", 0 for none
    bool store = false;   // "Склад"
    int kind = -1;        // "Тип склада": index into `kinds`, -1 for none

    // The choices of "Род. подразделение".
    DataSet departments;

    // Mode 1: name and description cleared, not a warehouse; the parent keeps its last value.
    void prepareNew();
    // Mode 0: the fields of the list's current row.
    void prepareChange(const DataSet& row);

    void onStoreClicked();  // ticking "Склад" offers "Склад ГП", unticking clears the kind
    void onSave();          // "Записать"
    void onClosed() override;
};
