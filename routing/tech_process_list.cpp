/*
 * Lists tech processes from the shared proc_tech dataset and opens TForm33 for one of them. Before
 * each modal showing, onAdd and onChange set TForm33's mode in its Tag, along with its ids and
 * header boxes. They also reopen its full_price query and the shared operation dataset with the
 * tech process id as parameter, and close both again once the window is closed. Mode 2 lasts only
 * while showForItem's modal showing runs, and onAdd reads it to start TForm33 in mode 11 for that
 * item.
 */
#include "routing/tech_process_list.h"

#include "data/datamodule.h"
#include "data/filter.h"
#include "routing/tech_process.h"

TForm4::TForm4(Forms& f) : ListForm(f, QStringLiteral("Техпроцессы (4)")) {}

DataSet& TForm4::list() const { return dm().proc_tech; }

void TForm4::showForItem(qint64 id, const QString& marka) {
    itemId = id;
    itemMarka = marka;
    Tag = 2;
    ui().showModal(*this);
    // Reset once the modal showing returns, so a later showing from the menu is in mode 0 again.
    Tag = 0;
}

void TForm4::onShow() {
    if (!search.trimmed().isEmpty()) onSearch();
}

QString TForm4::searchFilter(const QString& typed) const { return likePrefixFilter(QStringLiteral("s_ii"), typed); }

void TForm4::onTitleClick(const QString& field) {
    struct Keys {
        const char* field;
        const char* ascending;
        const char* descending;
    };
    static const Keys keys[] = {
        {"id", "id ASC", "id DESC, s_ii ASC"},
        {"s_ii", "s_ii ASC", "s_ii DESC, id ASC"},
        {"s_caption", "s_caption  ASC", "s_caption DESC, s_ii, id ASC"},
        {"full_price", "full_price, s_ii, id ASC", "full_price DESC, s_ii, id ASC"},
    };
    for (const Keys& k : keys) {
        if (field != QLatin1String(k.field)) continue;
        // The direction follows the whole sort text, not the clicked column: after "full_price,
        // s_ii, id ASC" a click on s_caption gives "s_caption DESC, s_ii, id ASC". A field missing
        // from the table leaves the sort unchanged.
        const bool descending = list().sort().contains(QLatin1String("DESC"));
        list().setSort(QString::fromLatin1(descending ? k.ascending : k.descending));
        return;
    }
}

void TForm4::onAdd() {
    TForm33& tp = forms.get<TForm33>();
    tp.Tag = 1;
    tp.full_price.close();
    dm().operation.close();
    // Parameter 0 matches no operations, so the new window starts with an empty grid and a blank
    // total.
    tp.full_price.setParam(QStringLiteral("id_pt"), 0);
    dm().operation.setParam(QStringLiteral("id_proc_tech"), 0);
    tp.full_price.open();
    dm().operation.open();
    tp.materialId = 0;
    if (Tag == 2) {
        tp.itemId = itemId;
        tp.itemBox = itemMarka;
        tp.rememberedItem = tp.rememberedName = tp.rememberedMaterial = itemMarka;
        tp.Tag = 11;
    } else {
        tp.itemId = 0;
        tp.itemBox.clear();
        tp.rememberedItem.clear();
        tp.rememberedName.clear();
        tp.rememberedMaterial.clear();
    }
    tp.tpId = 0;
    tp.headerCaption = QStringLiteral("Техпроцесс № ");
    tp.nameBox.clear();
    tp.materialBox.clear();
    ui().showModal(tp);
    dm().operation.close();
    tp.full_price.close();
}

void TForm4::onChange() {
    DataSet& pt = list();
    if (!pt.active() || pt.isEmpty()) return;
    // Taken before the window opens and restored once the list is reopened, because reopening
    // moves the cursor.
    const RecordPosition position(pt);
    TForm33& tp = forms.get<TForm33>();
    tp.tpId = pt.asInt(QStringLiteral("id"));
    tp.itemId = pt.asInt(QStringLiteral("id_inventory_items"));
    tp.materialId = pt.asInt(QStringLiteral("id_gds"));
    tp.full_price.close();
    tp.full_price.setParam(QStringLiteral("id_pt"), tp.tpId);
    tp.full_price.open();
    tp.Tag = 0;
    tp.headerCaption = QStringLiteral("Техпроцесс № ") + QString::number(tp.tpId);
    DataSet& ops = dm().operation;
    ops.close();
    ops.setParam(QStringLiteral("id_proc_tech"), tp.tpId);
    ops.open();
    tp.itemBox = tp.rememberedItem = pt.text(QStringLiteral("s_ii")).trimmed();
    tp.nameBox = tp.rememberedName = pt.text(QStringLiteral("s_caption")).trimmed();
    tp.materialBox = tp.rememberedMaterial = pt.text(QStringLiteral("s_gds")).trimmed();
    ui().showModal(tp);
    ops.close();
    tp.full_price.close();
    // Reopened so that a saved caption or a changed full price shows in the list.
    pt.close();
    pt.open();
    position.restore(pt);
}

std::optional<sql::Statement> TForm4::deleteStatement(qint64 id) const {
    return sql::statement("delete from mnf_proc_tech.proc_tech where id={}", sql::id(id));
}
