#pragma once
// TForm9 "Ведение оераций": one operation type, added (mode 1) or changed (mode 2) from the type list.
#include <QString>

#include "data/card_form.h"

class TForm9 : public CardForm {
    QOR_FORM(TForm9)
public:
    explicit TForm9(Forms& forms);

    QString name;         // "Операция"
    QString description;  // "Описание"

protected:
    // A new type starts with an empty name; the description keeps its last text.
    void clear() override;
    void fill(const DataSet& row) override;
    bool check() override;
    sql::Statement insertStatement() const override;
    sql::Statement updateStatement() const override;
    void afterSave() override;  // `operation_type` read again
};
