#pragma once
// Choosing a row of a list for another window, the one way the program does it.
//
// The caller opens the list with ListForm::choose (or a list's typed wrapper of it) and hands it
// the mode number and what to do with the chosen row:
//
//     forms.get<TForm5>().chooseRow(11, [this](const ChosenRow& person) { return takeWorker(person); });
//
// While the list chooses, its `Tag` holds the mode number (the number of the calling window), it
// shows its chooser look ("Выбрать" and no "Добавить"/"Удалить" for most lists) and "Выбрать" or a
// double click hands the current row over: when the row is accepted (the list's own rule, then the
// caller's `accept`), `take` keeps what the caller needs and the list closes; a row that is not
// accepted leaves the list open. When the list closes, it puts its own look and mode back.
#include <QString>
#include <QtGlobal>
#include <functional>

class DataSet;

// What a caller hands a list it opens to choose.
struct Choosing {
    int mode = 0;
    // Keeps what the caller needs from the chosen row; true when the caller counts it as a choice
    // (the list reports that as its choose result).
    std::function<bool(const DataSet& row)> take;
    // Optional: false keeps the list open (the rule tells the person why).
    std::function<bool(const DataSet& row)> accept;
    // False: the list keeps the look it has instead of its chooser look (the supplier cell of the
    // purchase requests shows the contractor list as it is).
    bool chooserLook = true;
};

// The chosen row as most callers keep it: its `id` and its name, blanks trimmed.
struct ChosenRow {
    qint64 id = 0;
    QString name;
};

// The common rule of keeping a chosen row: the id is stored only when it differs from the one held,
// and the name is written only when the held id is not 0 afterwards. True when the held id changed.
bool storeChoice(qint64& heldId, QString& heldName, const ChosenRow& chosen);
