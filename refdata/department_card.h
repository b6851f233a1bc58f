#pragma once
// The department card: name, description, parent department and, for a warehouse, its kind.
#include <QStringList>

#include "data/card_form.h"
#include "data/dataset.h"

class TForm31 : public CardForm {
    QOR_FORM(TForm31)
public:
    explicit TForm31(Forms& forms);

    // Warehouse kinds; the index is the stored `type`.
    static const QStringList kinds;

    QString name;         // "Наименование"
    QString description;  // "Описание"
    qint64 parent = 0;    // "Род. подразделение", 0 for none
    bool store = false;   // "Склад"
    int kind = -1;        // "Тип склада": index into `kinds`, -1 for none

    // The choices of "Род. подразделение".
    DataSet departments;

    void onStoreClicked();  // ticking "Склад" offers "Склад ГП", unticking clears the kind

protected:
    // Mode 1: name and description cleared, not a warehouse; the parent keeps its last value.
    void clear() override;
    void fill(const DataSet& row) override;
    bool check() override;
    sql::Statement insertStatement() const override;
    sql::Statement updateStatement() const override;
    void afterSave() override;

private:
    int savedKind() const { return store ? kind : -1; }
    QString kindCaption() const;
};
