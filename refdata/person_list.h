#pragma once
// Personnel: the list "Список сотрудников (5)" over the shared `workers`, its card "Работники", and
// the same list as the person chooser of other windows (ListForm::chooseRow with the caller's mode).
#include "data/list_form.h"

class TForm5 : public ListForm {
    QOR_FORM(TForm5)
public:
    explicit TForm5(Forms& forms);
    DataSet& list() const override;
    void onAdd() override;

protected:
    void onChange() override;
    void afterCard() override;  // `workers` read again
    QString searchFilter(const QString& typed) const override;
    QString deleteQuestion() const override { return QStringLiteral("Удалить работника?"); }
    std::optional<sql::Statement> deleteStatement(qint64 id) const override;
    Command& deleteCarrier() const override;
};
