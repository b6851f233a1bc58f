#pragma once
// TForm43 "Ведение данных (43)": the header of one production request — customer, responsible
// employee, production and shipping dates. Mode 1 adds a request, mode 0 changes the one it was
// opened for.
#include <QDate>
#include <QString>

#include "data/form.h"
#include "data/chooser.h"

class DataSet;

class TForm43 : public Form {
    QOR_FORM(TForm43)
public:
    explicit TForm43(Forms& forms);

    qint64 requestId = 0;     // the request changed (mode 0)
    qint64 contractorId = 0;  // "Контрагент:"
    qint64 personId = 0;      // "Исполнитель:"
    QString contractorName, personName;
    QDate mnfDate, outDate;   // "Дата пр-ва:", "Дата отгрузки:"

    // The box a refusal sends the user back to (the view moves the focus there).
    enum class Box { None, Contractor, Person };
    Box focus = Box::None;

    // "Добавить" of the request list: mode 1, both dates `today`, nobody chosen.
    void prepareNew(const QDate& today);
    // "Изменить": mode 0, the request of the list's current row.
    void prepareChange(const DataSet& row);

    void onChooseContractor();  // "..." or a click in the box: the contractor list in mode 43
    void onChoosePerson();      // likewise the personnel list
    void onSave();              // "Записать"

    // What the two lists hand back (the common rule of storeChoice).
    bool takeContractor(const ChosenRow& chosen) { return storeChoice(contractorId, contractorName, chosen); }
    bool takePerson(const ChosenRow& chosen) { return storeChoice(personId, personName, chosen); }
};
