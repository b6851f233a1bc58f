#pragma once
// Departments, which are also the warehouses: the list "Подразделения (30)" over the shared
// `department` and its card "Ведение подразделений (31)".
#include "data/list_form.h"

class TForm30 : public ListForm {
    QOR_FORM(TForm30)
public:
    explicit TForm30(Forms& forms);
    DataSet& list() const override;
    void onAdd() override;

protected:
    void onChange() override;
    std::optional<sql::Statement> deleteStatement(qint64 id) const override;
};
