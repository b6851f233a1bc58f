#pragma once
// The personnel card: the three parts of the name, department, position and role. Its statements go
// through its own carrier `cmd_person`.
#include "data/card_form.h"
#include "data/datamodule.h"

class TForm2 : public CardForm {
    QOR_FORM(TForm2)
public:
    explicit TForm2(Forms& forms);

    Command cmd_person;

    QString surname;        // "Фамилия"
    QString firstName;      // "Имя"
    QString patronymic;     // "Отчество"
    qint64 department = 0;  // "Подразделение"
    qint64 position = 0;    // "Должность"
    qint64 role = 0;        // "Роль"

    // The choices of the three drop-downs.
    DataSet departments, positions, roles;

protected:
    void clear() override;                   // mode 1, fields cleared
    void fill(const DataSet& row) override;  // mode 2, the list's current row
    bool check() override;
    sql::Statement insertStatement() const override;
    sql::Statement updateStatement() const override;
    Command& carrier() override { return cmd_person; }
};
