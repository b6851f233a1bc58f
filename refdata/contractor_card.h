#pragma once
// The contractor card: short and full name, ИНН and ОГРН, written as typed.
#include "data/card_form.h"
#include "data/dataset.h"

class TForm14 : public CardForm {
    QOR_FORM(TForm14)
public:
    explicit TForm14(Forms& forms);

    QString shortName;  // "Наименование"
    QString fullName;   // "Полное ниамен."
    QString inn;        // "ИНН"
    QString ogrn;       // "ОГРН"

protected:
    void clear() override;                   // mode 1, the four fields cleared
    void fill(const DataSet& row) override;  // mode 0, the list's current row
    bool check() override { return requireFilledBoxes({{fullName, QStringLiteral("Полное ниамен.")}}); }
    sql::Statement insertStatement() const override;
    sql::Statement updateStatement() const override;
    void afterSave() override;
};
