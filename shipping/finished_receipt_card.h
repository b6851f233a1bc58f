#pragma once
// "Приход (54)": the card of a new finished-goods receipt order: its date, the producing department
// the goods come from and the finished-goods or blanks warehouse that receives them.
#include <QDate>
#include <functional>
#include <optional>

#include "data/dataset.h"
#include "data/form.h"

class TForm54 : public Form {
    QOR_FORM(TForm54)
public:
    explicit TForm54(Forms& forms);

    DataSet dep_from;  // producing departments
    DataSet dep_in;    // finished-goods and blanks warehouses

    QDate date;                        // "Дата:"
    std::optional<qint64> department;  // "Подразделение:"
    std::optional<qint64> warehouse;   // "Склад отгрузки:"

    // The box a refusal sends the user back to.
    enum class Box { None, Department, Warehouse };
    Box focus = Box::None;

    // Activation: the date becomes today, both lists are open.
    void onShow() override;
    void onSave();  // "Записать"

    std::function<QDate()> today = [] { return QDate::currentDate(); };
};
