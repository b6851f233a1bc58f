#pragma once
// TForm29 "Номенклатура": one nomenclature kind, adding (mode 1) or changing (mode 0) the current row
// of the kind list.
#include <QString>
#include <optional>

#include "data/dataset.h"
#include "data/form.h"

class TForm29 : public Form {
    QOR_FORM(TForm29)
public:
    explicit TForm29(Forms& forms);

    QString name;                      // "Наименование"
    std::optional<qint64> department;  // "Склад"; none when empty

    DataSet cb_department;  // every department, by name

    void onClosed() override;
    void onSave();  // "Записать"
};
