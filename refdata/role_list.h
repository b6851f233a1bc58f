#pragma once
// Roles, read only: the list "Роли" over the shared `role`, with a search box and no commands.
#include "data/list_form.h"

class TForm32 : public ListForm {
    QOR_FORM(TForm32)
public:
    explicit TForm32(Forms& forms);
    DataSet& list() const override;
    bool hasAdd() const override { return false; }
    bool hasEdit() const override { return false; }
    bool hasDelete() const override { return false; }
};
