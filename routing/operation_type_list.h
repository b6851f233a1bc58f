#pragma once
// TForm8 "Операции": the operation types over the shared `operation_type`, with their card TForm9.
// Mode 0 keeps them; mode 1 chooses one for the operation card TForm10 (ListForm::chooseRow).
#include "data/list_form.h"

class TForm8 : public ListForm {
    QOR_FORM(TForm8)
public:
    explicit TForm8(Forms& forms);
    DataSet& list() const override;

    // The search box is there only while the list chooses.
    bool hasSearch() const override { return choosing(); }

    void onAdd() override;

protected:
    void onChange() override;
    std::optional<sql::Statement> deleteStatement(qint64 id) const override;
    // While choosing, "Изменить" keeps its caption and only becomes the default button.
    void showChooserLook() override;
    // "Изменить" on an empty list leaves the chooser open.
    bool closesWhenNothingToChoose() const override { return false; }
};
