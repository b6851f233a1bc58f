/*
 * Runs the nomenclature kind list over the data module's nomenclature dataset. Adding and changing
 * both open the TForm29 card, and deleting sends one delete by id.
 */
#include "catalogue/kind_list.h"

#include "catalogue/item_list.h"
#include "catalogue/kind_card.h"
#include "data/datamodule.h"

TForm28::TForm28(Forms& f) : ListForm(f, QStringLiteral("Номенклатура")) {}

DataSet& TForm28::list() const { return dm().nomenclature; }

void TForm28::onAdd() { addWith(forms.get<TForm29>()); }

void TForm28::onChange() { changeWith(forms.get<TForm29>()); }

std::optional<sql::Statement> TForm28::deleteStatement(qint64 id) const {
    return sql::statement("delete from cmn_inventory_items.nomenclature where id={}", sql::id(id));
}

void TForm28::onItems() {
    // With a closed or empty list there is no current id to read, so nothing opens.
    if (!list().active() || list().isEmpty()) return;
    const qint64 kind = list().asInt(QStringLiteral("id"));
    DataSet& items = dm().inventory_items;
    items.open();
    items.setFilter(QStringLiteral("id_nom=") + QString::number(kind));
    items.setFiltered(true);
    TForm3& catalogue = forms.get<TForm3>();
    catalogue.presetKind = kind;
    catalogue.Tag = 0;
    ui().showModal(catalogue);
    // The catalogue runs modally with the items filtered to id_nom=<kind>. Afterwards the items
    // are closed and unfiltered so that other users see every row.
    items.close();
    items.setFiltered(false);
    items.setFilter(QString());
}
