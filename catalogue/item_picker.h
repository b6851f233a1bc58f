#pragma once
// TForm303 "ТМЦ (3)": a second, read-only catalogue with its own text, for choosing an item while
// TForm3 is open beneath. The caller completes the text with its condition and chooses through
// ListForm::choose (mode 3), in the look the list has.
#include <QString>

#include "catalogue/item_list.h"

class TForm303 : public ListForm {
    QOR_FORM(TForm303)
public:
    explicit TForm303(Forms& forms);

    mutable DataSet inventory_items;
    // The list text: CatalogueQuery::secondList and the condition (" where ...").
    void setCondition(const QString& where);

    DataSet& list() const override { return inventory_items; }
    bool hasAdd() const override { return false; }
    bool hasDelete() const override { return false; }

    void onShow() override;
    void onClosed() override;
    void onTitleClick(const QString& field) override;

protected:
    QString searchFilter(const QString& typed) const override;
    bool choosable(const DataSet& row) const override;
    bool closesWhenNothingToChoose() const override { return false; }
};
