#pragma once
// TForm61 "Ведение данных (61)": the card of one purchase request — performer, delivery date and
// supplier. Mode 1 adds a request, mode 0 changes the one it was opened for.
#include <QDate>
#include <QString>
#include <functional>

#include "data/card_form.h"
#include "data/chooser.h"

class TForm61 : public CardForm {
    QOR_FORM(TForm61)
public:
    explicit TForm61(Forms& forms);

    qint64 personId = 0;     // "Исполнитель:"
    qint64 supplierId = 0;   // "Контрагент:"
    QString personName, supplierName;
    QDate deliveryDate;      // "Дата поставки:"

    enum class Box { None, Person, Supplier };
    Box focus = Box::None;

    // Today (tests give their own); a new request is delivered the day after.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    void onChoosePerson();    // "..." beside "Исполнитель:": the personnel list in mode 61
    void onChooseSupplier();  // "..." beside "Контрагент:": the contractor list in mode 61

    // What the two lists hand back (the common rule of storeChoice).
    bool takePerson(const ChosenRow& chosen) { return storeChoice(personId, personName, chosen); }
    bool takeSupplier(const ChosenRow& chosen) { return storeChoice(supplierId, supplierName, chosen); }

protected:
    // A new request: delivered tomorrow; performer and supplier stay as the card held them last.
    void clear() override;
    void fill(const DataSet& row) override;  // the list's current request
    bool check() override;                   // a performer and a supplier
    sql::Statement insertStatement() const override;
    sql::Statement updateStatement() const override;
    void afterSave() override;  // the request list read again in place
};
