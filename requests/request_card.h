#pragma once
// TForm43 "Ведение данных (43)": the header of one production request — customer, responsible
// employee, production and shipping dates. Mode 1 adds a request, mode 0 changes the one it was
// opened for.
#include <QDate>
#include <QString>
#include <functional>

#include "data/card_form.h"
#include "data/chooser.h"

class TForm43 : public CardForm {
    QOR_FORM(TForm43)
public:
    explicit TForm43(Forms& forms);

    qint64 contractorId = 0;  // "Контрагент:"
    qint64 personId = 0;      // "Исполнитель:"
    QString contractorName, personName;
    QDate mnfDate, outDate;   // "Дата пр-ва:", "Дата отгрузки:"

    // The box a refusal sends the user back to (the view moves the focus there).
    enum class Box { None, Contractor, Person };
    Box focus = Box::None;

    // The date a new request starts with (tests give their own).
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    void onChooseContractor();  // "..." or a click in the box: the contractor list in mode 43
    void onChoosePerson();      // likewise the personnel list

    // What the two lists hand back (the common rule of storeChoice).
    bool takeContractor(const ChosenRow& chosen) { return storeChoice(contractorId, contractorName, chosen); }
    bool takePerson(const ChosenRow& chosen) { return storeChoice(personId, personName, chosen); }

protected:
    void clear() override;                   // both dates today, nobody chosen
    void fill(const DataSet& row) override;  // the request of the list's current row
    bool check() override;                   // a customer and an employee
    sql::Statement insertStatement() const override;
    sql::Statement updateStatement() const override;
    void afterSave() override;  // the request list read again in place
};
