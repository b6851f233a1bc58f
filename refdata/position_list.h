#pragma once
// Positions: the list "Должности" over the shared `staffpos` and its card "Ведение должностей".
#include "data/list_form.h"

class TForm26 : public ListForm {
    QOR_FORM(TForm26)
public:
    explicit TForm26(Forms& forms);
    DataSet& list() const override;
    void onAdd() override;

protected:
    void onChange() override;
    std::optional<sql::Statement> deleteStatement(qint64 id) const override;
};
