#pragma once
// TForm29 "Номенклатура": one nomenclature kind, adding (mode 1) or changing (mode 0) a row of the kind
// list.
#include <QString>
#include <optional>

#include "data/card_form.h"
#include "data/dataset.h"

class TForm29 : public CardForm {
    QOR_FORM(TForm29)
public:
    explicit TForm29(Forms& forms);

    QString name;                      // "Наименование"
    std::optional<qint64> department;  // "Склад"; none when empty, a new kind starts with the last one

    DataSet cb_department;  // every department, by name

protected:
    void clear() override { name.clear(); }
    void fill(const DataSet& row) override;
    bool check() override { return requireFilledBoxes({{name, QStringLiteral("Наименование")}}); }
    sql::Statement insertStatement() const override;
    sql::Statement updateStatement() const override;
    void afterSave() override;
};
