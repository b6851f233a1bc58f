#pragma once
// The position card: name, description and the department the position belongs to.
#include "data/card_form.h"
#include "data/dataset.h"

class TForm27 : public CardForm {
    QOR_FORM(TForm27)
public:
    explicit TForm27(Forms& forms);

    QString name;          // "Наименование"
    QString description;   // "Описание"
    qint64 department = 0; // "Подразделение", 0 for none

    // The choices of "Подразделение".
    DataSet departments;

protected:
    void clear() override;                   // mode 1, fields cleared
    void fill(const DataSet& row) override;  // mode 0, the list's current row
    bool check() override;
    sql::Statement insertStatement() const override;
    sql::Statement updateStatement() const override;
    void afterSave() override;
};
