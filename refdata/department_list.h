#pragma once
// Departments, which are also the warehouses: the list "Подразделения (30)" over the shared
// `department` and its card "Ведение подразделений (31)".
#include "list_form.h"

class TForm30 : public ListForm {
    QOR_FORM(TForm30)
public:
    explicit TForm30(Forms& forms);
    DataSet& list() const override;
    void onAdd() override;
    void onEdit() override;
    void onDelete() override;
};
