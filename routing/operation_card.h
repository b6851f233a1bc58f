#pragma once
// TForm10 "Операция (10)": one operation of the tech process shown in TForm33, added (mode 1) or
// changed (mode 0); a changed operation is the one whose row was current when the card opened.
#include <QString>

#include "data/card_form.h"
#include "data/dataset.h"

class TForm10 : public CardForm {
    QOR_FORM(TForm10)
public:
    explicit TForm10(Forms& forms);

    QString position;  // "№ по порядку"
    QString typeBox;   // "Операция" (read-only, filled by the chooser)
    QString price;     // "Цена"
    qint64 typeId = 0;       // the chosen operation type; kept from the last operation loaded or chosen
    qint64 resultKind = -1;  // "Вид"; -1 when none is chosen

    // Own queries: the next free position (parameter id_pt) and the result kinds (only id < 2).
    DataSet max_num, operation_state;

    void onChooseType();  // "..." beside "Операция": the type list TForm8 chooses

protected:
    // A new operation: the next free position of the tech process, no type shown, no price, no result
    // kind (the chosen type id stays as it was).
    void clear() override;
    void fill(const DataSet& row) override;
    bool check() override;
    sql::Statement insertStatement() const override;
    sql::Statement updateStatement() const override;
    void afterSave() override;  // `operation` read again
};
