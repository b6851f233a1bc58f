#pragma once
// TForm61 "Ведение данных (61)": the card of one purchase request — performer, delivery date and
// supplier. Mode 1 adds a request, mode 0 changes the one it was opened for.
#include <QDate>
#include <QString>

#include "data/form.h"
#include "data/chooser.h"

class DataSet;

class TForm61 : public Form {
    QOR_FORM(TForm61)
public:
    explicit TForm61(Forms& forms);

    qint64 requestId = 0;    // the request changed (mode 0)
    qint64 personId = 0;     // "Исполнитель:"
    qint64 supplierId = 0;   // "Контрагент:"
    QString personName, supplierName;
    QDate deliveryDate;      // "Дата поставки:"

    enum class Box { None, Person, Supplier };
    Box focus = Box::None;

    // "Добавить": mode 1, the delivery date `tomorrow`; performer and supplier stay as the card
    // held them last.
    void prepareNew(const QDate& tomorrow);
    // "Изменить": mode 0, the list's current request.
    void prepareChange(const DataSet& row);

    void onChoosePerson();    // "..." beside "Исполнитель:": the personnel list in mode 61
    void onChooseSupplier();  // "..." beside "Контрагент:": the contractor list in mode 61
    void onSave();            // "Записать"

    // What the two lists hand back (the common rule of storeChoice).
    bool takePerson(const ChosenRow& chosen) { return storeChoice(personId, personName, chosen); }
    bool takeSupplier(const ChosenRow& chosen) { return storeChoice(supplierId, supplierName, chosen); }
};
