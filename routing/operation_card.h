#pragma once
// TForm10 "Операция (10)": one operation of the tech process shown in TForm33, adding (mode 1) or
// changing (mode 0) the current row of its operation list.
#include <QString>

#include "data/dataset.h"
#include "data/form.h"

class TForm10 : public Form {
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
    void openResultKinds();

    void onChooseType();  // "..." beside "Операция"
    void onSave();        // "Записать"
};
