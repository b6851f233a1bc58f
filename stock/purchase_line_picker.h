#pragma once
// TForm65 "Заявки на закупку (65)": purchase lines waiting for delivery (state 1 "Закупка"). The
// rows chosen become lines of the receipt order the caller names, and their purchase lines move to
// state 2 "На складе".
#include <QList>
#include <functional>

#include "data/dataset.h"
#include "data/form.h"

class TForm65 : public Form {
    QOR_FORM(TForm65)
public:
    explicit TForm65(Forms& forms);

    DataSet purchase_spec;

    // The record numbers (from 1) of the rows chosen, in the order they were chosen.
    QList<int> selection;

    // Opens the list for the receipt order `order`; `taken` runs once chosen rows have become its
    // lines (the caller reads its lines again). The list is closed again afterwards.
    void pickFor(qint64 order, std::function<void()> taken);

    void onShow() override;  // nothing chosen yet
    void onChoose();         // "Выбрать" (and a double click)

private:
    qint64 order_ = 0;
    std::function<void()> taken_;
};
