#include "requests/catalogue_choice.h"

#include "data/datamodule.h"
#include "data/forms.h"

void chooseFromCatalogue(Forms& forms, int mode, const QString& query, const QString& filter, HandBack handBack) {
    TForm3& catalogue = forms.get<TForm3>();
    DataSet& items = forms.dm.inventory_items;
    struct Restore {
        TForm3& catalogue;
        DataSet& items;
        QString sql, filter;
        bool filtered, add, del;
        int tag;
        ~Restore() {
            catalogue.addVisible = add;
            catalogue.deleteVisible = del;
            catalogue.editCaption = QStringLiteral("Изменить");
            catalogue.Tag = tag;
            items.setSql(sql);  // closes the list
            items.setFiltered(false);
            items.setFilter(filter);
            items.setFiltered(filtered);
        }
    } restore{catalogue, items, items.sql(), items.filter(), items.filtered(), catalogue.addVisible,
              catalogue.deleteVisible, catalogue.Tag};
    catalogue.addVisible = catalogue.deleteVisible = false;
    catalogue.editCaption = QStringLiteral("Выбрать");
    catalogue.setHandBack(mode, std::move(handBack));
    items.setSql(query);
    items.setFiltered(false);
    if (!filter.isEmpty()) {
        items.setFilter(filter);
        items.setFiltered(true);
    }
    items.open();
    catalogue.Tag = mode;
    forms.ui().showModal(catalogue);
}
