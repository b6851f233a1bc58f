#pragma once
// TForm39 "Ведение приходных ордеров (39)": the card of one receipt order (mode 1 add, 0 change):
// date, the supplier's accompanying document, the supplier (chosen in the contractor list among
// those with purchase requests) and the receiving raw-material store.
#include <QDate>
#include <optional>

#include "data/dataset.h"
#include "data/form.h"
#include "data/chooser.h"

class TForm39 : public Form {
    QOR_FORM(TForm39)
public:
    explicit TForm39(Forms& forms);

    DataSet department;  // the raw-material stores

    // Boxes.
    QString number;                  // "Номер:" (read-only)
    QDate date;                      // "Дата:"
    QString document;                // "Сопроводит. док-т:" (digits only)
    QString supplier;                // "Контрагент:" (read-only)
    std::optional<qint64> store;     // "Склад:"
    qint64 supplierId = 0;
    qint64 orderId = 0;              // the order changed (mode 0)

    // The box a refusal sends the user back to.
    enum class Box { None, Supplier, Store, Document };
    Box focus = Box::None;

    void prepareNew();                        // mode 1: cleared boxes, today's date
    void prepareChange(const DataSet& order);  // mode 0: the boxes from the order's row

    void onChooseSupplier();  // a click on "Контрагент:" or its "..."
    void onSave();            // "Записать"

    bool takeSupplier(const ChosenRow& chosen);
};
