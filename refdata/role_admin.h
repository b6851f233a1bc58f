#pragma once
// Role administration: the list "Роли" over the shared `role`, where roles are added, changed and
// switched on or off in the card "Ведение ролей (58)". Roles are never deleted.
#include "data/list_form.h"

class TForm35 : public ListForm {
    QOR_FORM(TForm35)
public:
    explicit TForm35(Forms& forms);
    DataSet& list() const override;
    bool hasDelete() const override { return false; }
    bool hasSearch() const override { return false; }

    void onShow() override;    // `role` opened
    void onClosed() override;  // ... and closed
    void onAdd() override;

protected:
    void onChange() override;
    void afterCard() override;  // `role` read again
};
