#pragma once
// Personnel: the list "Список сотрудников (5)" over the shared `workers`, its card "Работники", and
// the same list as the person chooser of other windows (see chooser.h).
#include "list_form.h"

class TForm5 : public ListForm {
    QOR_FORM(TForm5)
public:
    explicit TForm5(Forms& forms);
    DataSet& list() const override;

    // 1 when the caller counted the last choice, 0 otherwise; reset whenever the list is shown.
    int chooseResult = 0;

    // Opens the list as the person chooser of window TForm{mode} (the caller implements
    // ChoiceReceiver): "Выбрать" as the default, no "Добавить" and "Удалить", the search cleared,
    // `workers` open while shown. Returns the choose result.
    int choose(int mode);

    void onShow() override;
    void onAdd() override;
    void onEdit() override;  // mode 0: the card; a chooser mode: the choice
    void onDelete() override;

protected:
    QString searchFilter(const QString& typed) const override;
};
