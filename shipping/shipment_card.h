#pragma once
// "Ведение заявки(68)": a new shipment document: the contractor it goes to, the employee
// responsible for it (both chosen from their lists) and the shipping date.
#include <QDate>
#include <functional>

#include "data/form.h"
#include "data/chooser.h"

class TForm68 : public Form {
    QOR_FORM(TForm68)
public:
    explicit TForm68(Forms& forms);

    qint64 personId = 0, contractorId = 0;
    QString person;      // "Исполнитель:" (read-only)
    QString contractor;  // "Контрагент:" (read-only)
    QDate date;          // "Дата отгрузки:"

    // The box a refusal sends the user back to.
    enum class Box { None, Contractor, Person };
    Box focus = Box::None;

    // Mode 1, ids 0, both boxes empty, the date today.
    void prepareNew();
    void onShow() override;

    void onChoosePerson();      // "..." beside "Исполнитель:"
    void onChooseContractor();  // "..." beside "Контрагент:"
    // What the two lists hand back (the common rule of storeChoice).
    bool takePerson(const ChosenRow& chosen) { return storeChoice(personId, person, chosen); }
    bool takeContractor(const ChosenRow& chosen) { return storeChoice(contractorId, contractor, chosen); }
    void onSave();  // "Записать"

    std::function<QDate()> today = [] { return QDate::currentDate(); };
};
