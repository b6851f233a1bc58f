#pragma once
// The personnel card: the three parts of the name, department, position and role. Its statements go
// through its own carrier `cmd_person`.
#include "datamodule.h"
#include "form.h"

class TForm2 : public Form {
    QOR_FORM(TForm2)
public:
    explicit TForm2(Forms& forms);

    Command cmd_person;

    qint64 id = 0;          // the person changed (mode 2)
    QString surname;        // "Фамилия"
    QString firstName;      // "Имя"
    QString patronymic;     // "Отчество"
    qint64 department = 0;  // "Подразделение"
    qint64 position = 0;    // "Должность"
    qint64 role = 0;        // "Роль"

    // The choices of the three drop-downs.
    DataSet departments, positions, roles;

    void prepareNew();                       // mode 1, fields cleared
    void prepareChange(const DataSet& row);  // mode 2, the list's current row
    void onSave();                           // "Записать"
    void onClosed() override;
};
