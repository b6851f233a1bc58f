#pragma once
// TForm28 "Номенклатура": the nomenclature kinds. Its "..." cell shows the catalogue limited to one
// kind, with that kind preset for new items.
#include <QString>

#include "data/list_form.h"

class TForm28 : public ListForm {
    QOR_FORM(TForm28)
public:
    explicit TForm28(Forms& forms);

    DataSet& list() const override;

    void onAdd() override;  // "Добавить"
    void onItems();         // the "..." cell of a row

protected:
    void onChange() override;
    std::optional<sql::Statement> deleteStatement(qint64 id) const override;
};
