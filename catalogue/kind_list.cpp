#include "catalogue/kind_list.h"

#include "catalogue/item_list.h"
#include "catalogue/kind_card.h"
#include "data/datamodule.h"

TForm28::TForm28(Forms& f) : Form(f, QStringLiteral("Номенклатура")) {}

DataSet& TForm28::list() const { return dm().nomenclature; }

void TForm28::showFromMenu() {
    list().open();
    ui().showModal(*this);
    list().close();
}

void TForm28::onAdd() {
    TForm29& card = forms.get<TForm29>();
    card.Tag = 1;
    card.name.clear();
    card.cb_department.open();
    ui().showModal(card);
}

void TForm28::onEdit() {
    if (!list().active() || list().isEmpty()) return;
    const RecordPosition position(list());
    TForm29& card = forms.get<TForm29>();
    card.Tag = 0;
    card.name = list().text(QStringLiteral("s_caption")).trimmed();
    card.cb_department.open();
    card.department = list().asInt(QStringLiteral("id_department"));
    ui().showModal(card);
    position.restore(list());
}

void TForm28::onDelete() { deleteCurrentRow(list(), [](qint64 id) {
        return sql::statement("delete from cmn_inventory_items.nomenclature where id={}", sql::id(id));
    }); }

void TForm28::onSearchChanged() { applySearch(list(), QStringLiteral("s_caption"), search); }

void TForm28::onItems() {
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
    items.close();
    items.setFiltered(false);
    items.setFilter(QString());
}
