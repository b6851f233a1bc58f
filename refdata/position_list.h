#pragma once
// Positions: the list "Должности" over the shared `staffpos` and its card "Ведение должностей".
#include "list_form.h"

class TForm26 : public ListForm {
    QOR_FORM(TForm26)
public:
    explicit TForm26(Forms& forms);
    DataSet& list() const override;
    void onAdd() override;
    void onEdit() override;
    void onDelete() override;
};
