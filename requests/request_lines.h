#pragma once
// TForm42 "Ведение данных (42)": the lines of one production request, grouped by product, colour,
// price and cost; a shown row stands for every line of its group. Lines are added (TForm44) and
// deleted only while the request is being drawn up and its lines are not in work.
#include <QString>

#include "data/dataset.h"
#include "data/form.h"

class TForm42 : public Form {
    QOR_FORM(TForm42)
public:
    explicit TForm42(Forms& forms);

    qint64 requestId = 0;
    // The header "Заявка", from the request list's current row.
    QString numberText, mnfText, contractorText, outText, personText;

    bool addEnabled = true, deleteEnabled = true;

    // Own queries: the grouped lines (parameter id_app_doc) and the highest state of one group
    // (id_ii, id_ral, id_app_doc).
    DataSet app_spec, in_work;

    // Takes the request of the list's current row (its id and the header texts).
    void takeRequest(const DataSet& doc);

    void onAdd();     // "Добавить": a new line in TForm44
    void onDelete();  // "Удалить": every line of the shown row's product and colour

    // Rows whose lines are all still being drawn up are painted.
    static bool drawnUp(const QString& state) { return state.trimmed().toDouble() == 0 && !state.trimmed().isEmpty(); }
};

inline const QString kLineInWork = QStringLiteral("Невозможно удалить принятую в работу строку спецификации!");

// "2024-03-05" (or with a time) as 05.03.2024.
QString dateShown(const QString& stored);
