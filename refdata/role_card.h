#pragma once
// The role card: name, system name and whether the role is active. Saving an active role stamps
// today as its start date and clears the end date; saving an inactive one stamps the end date.
#include "data/card_form.h"
#include "data/dataset.h"

class TForm58 : public CardForm {
    QOR_FORM(TForm58)
public:
    explicit TForm58(Forms& forms);

    QString name;        // "Наименование"
    QString systemName;  // "Ситемное имя"
    bool active = true;  // "Активна"

protected:
    void clear() override;                   // mode 1: fields cleared, "Активна" ticked
    void fill(const DataSet& row) override;  // mode 0: the list's current row
    bool check() override { return requireFilledBoxes({{systemName, QStringLiteral("Ситемное имя")}, {name, QStringLiteral("Наименование")}}); }
    sql::Statement insertStatement() const override;
    sql::Statement updateStatement() const override;
};
