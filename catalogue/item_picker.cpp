/*
 * Runs the second catalogue list over its own dataset, whose text is CatalogueQuery::secondList
 * followed by a caller's condition. setCondition sets the text that onShow then opens and sorts by
 * name and then kind, and closing the window closes the dataset. Search matches the typed text
 * anywhere in the name, and title clicks re-sort only on name or kind.
 */
#include "catalogue/item_picker.h"

#include "catalogue/catalogue_queries.h"
#include "data/datamodule.h"
#include "data/filter.h"

TForm303::TForm303(Forms& f)
    : ListForm(f, QStringLiteral("ТМЦ (3)")),
      inventory_items(f.dm.ADO_DB, QStringLiteral("inventory_items"), CatalogueQuery::secondList) {}

void TForm303::setCondition(const QString& where) {
    inventory_items.setSql(CatalogueQuery::secondList + QLatin1Char(' ') + where);
}

void TForm303::onShow() {
    ListForm::onShow();
    inventory_items.open();
    inventory_items.setSort(QStringLiteral("marka, s_nom ASC"));
}

void TForm303::onClosed() { inventory_items.close(); }

QString TForm303::searchFilter(const QString& typed) const { return likeAnywhereFilter(QStringLiteral("marka"), typed); }

// Item 0 only stands for "no item" and is never chosen.
bool TForm303::choosable(const DataSet& row) const { return row.asInt(QStringLiteral("id")) != 0; }

void TForm303::onTitleClick(const QString& field) {
    // Clicks on any other column leave the sort as it is.
    if (field != QLatin1String("marka") && field != QLatin1String("s_nom")) return;
    inventory_items.setSort(catalogueSortAfterClick(inventory_items.sort(), field));
}
