#pragma once
// TForm303 "ТМЦ (3)": a second, read-only catalogue with its own query, for choosing an item while
// TForm3 is open beneath. The caller completes the query with its condition.
#include <QString>

#include "catalogue/item_list.h"

class TForm303 : public Form {
    QOR_FORM(TForm303)
public:
    explicit TForm303(Forms& forms);

    QString search;  // the search box
    DataSet inventory_items;
    // The list query without its condition; the caller appends " where ...".
    static const QString baseQuery;
    void setCondition(const QString& where) { inventory_items.setSql(baseQuery + QLatin1Char(' ') + where); }

    // What "Изменить" does in mode 3 (the only mode that chooses).
    HandBack handBack;

    void onShow() override;
    void onClosed() override;

    void onEdit();                              // "Изменить", double click
    void onSearchChanged();
    void onTitleClicked(const QString& field);
};
