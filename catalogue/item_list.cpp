#include "catalogue/item_list.h"

#include "catalogue/item_card.h"
#include "catalogue/item_tech_processes.h"
#include "data/datamodule.h"
#include "data/filter.h"
#include "data/subsystems.h"

ChosenItem chosenItem(const DataSet& ds) {
    auto text = [&](const char* field) {
        const QString f = QLatin1String(field);
        return ds.hasField(f) ? ds.text(f).trimmed() : QString();
    };
    auto number = [&](const char* field) {
        const QString f = QLatin1String(field);
        return ds.hasField(f) ? ds.asInt(f) : qint64(0);
    };
    ChosenItem c;
    c.id = number("id");
    c.marka = text("marka");
    c.id_msm = number("id_msm");
    c.s_identification = text("s_identification");
    c.ral = ds.hasField(QStringLiteral("ral")) && ds.asBool(QStringLiteral("ral")) ? 1 : 0;
    c.id_gds = number("id_gds");
    return c;
}

QString catalogueSortAfterClick(const QString& currentSort, const QString& field) {
    const bool descending = currentSort.contains(QLatin1String("DESC"));
    if (field == QLatin1String("marka"))
        return descending ? QStringLiteral("marka, s_nom ASC") : QStringLiteral("marka DESC, s_nom ASC");
    if (field == QLatin1String("s_nom"))
        return descending ? QStringLiteral("s_nom, marka ASC") : QStringLiteral("s_nom DESC, marka ASC");
    return currentSort;
}

TForm3::TForm3(Forms& f)
    : Form(f, QStringLiteral("ТМЦ (3)")),
      pt_cnt(f.dm.ADO_DB, QStringLiteral("pt_cnt"),
             QStringLiteral("select count(*) as cnt from mnf_proc_tech.proc_tech pt where pt.id_inventory_items = :id_ii")) {}

DataSet& TForm3::list() const { return dm().inventory_items; }

void TForm3::showFromMenu() {
    Tag = 0;
    addVisible = deleteVisible = true;
    ui().showModal(*this);
    list().close();
}

void TForm3::chooseOver(int mode, const QString& query) {
    struct Restore {
        TForm3& f;
        QString sql;
        bool add, del;
        ~Restore() {
            f.addVisible = add;
            f.deleteVisible = del;
            f.editCaption = QStringLiteral("Изменить");
            f.list().setSql(sql);  // closes the list
        }
    } restore{*this, list().sql(), addVisible, deleteVisible};
    addVisible = deleteVisible = false;
    editCaption = QStringLiteral("Выбрать");
    list().setSql(query);
    Tag = mode;
    ui().showModal(*this);
}

void TForm3::onShow() {
    list().open();
    list().setSort(QStringLiteral("marka, s_nom ASC"));
}

void TForm3::onClosed() {
    list().close();
    presetKind = -1;
}

void TForm3::onAdd() {
    const RecordPosition position(list());
    TForm7& card = forms.get<TForm7>();
    card.clearBoxes();
    card.openLookups();
    card.kind = presetKind == -1 ? std::nullopt : std::optional<qint64>(presetKind);
    card.Tag = 1;
    ui().showModal(card);
    card.closeLookups();
    position.restore(list());
}

void TForm3::onEdit() {
    // With no row there is nothing to change or to choose.
    if (!list().active() || list().isEmpty()) return;
    const RecordPosition position(list());
    if (Tag == 0) {
        editCurrent();
    } else if (auto h = handBacks_.find(Tag); h != handBacks_.end() && h->second) {
        const ChosenItem item = chosenItem(list());
        // Item 0 only stands for "no item" and is never chosen.
        bool accepted = item.id != 0;
        if (accepted && Tag == 44) {
            // A request line needs a product that can be made.
            pt_cnt.setParam(QStringLiteral("id_ii"), item.id);
            pt_cnt.open();
            const qint64 count = pt_cnt.asInt(QStringLiteral("cnt"));
            pt_cnt.close();
            if (count <= 0) {
                ui().error(QStringLiteral("Техпроцесс не найден!"));
                accepted = false;
            }
        }
        if (accepted && h->second(item)) close();
    }
    position.restore(list());
}

void TForm3::editCurrent() {
    TForm7& card = forms.get<TForm7>();
    card.openLookups();
    card.fillFrom(list());
    card.Tag = 2;
    ui().showModal(card);
    card.closeLookups();
}

void TForm3::onDelete() { deleteCurrentRow(list(), [](qint64 id) {
        return sql::statement("delete from cmn_inventory_items.inventory_items where id={}", sql::id(id));
    }); }

void TForm3::onSearchChanged() {
    DataSet& ds = list();
    if (search.isEmpty()) {
        // The filter stays switched as it was; once a search has been typed, clearing it leaves the
        // items that have a tech process.
        ds.setFilter(QStringLiteral("tp_cnt>0"));
        return;
    }
    ds.setFiltered(false);
    ds.setFilter(QStringLiteral("tp_cnt>0 and ") + likeAnywhereFilter(QStringLiteral("marka"), search) +
                 QStringLiteral(" or ") + likeAnywhereFilter(QStringLiteral("s_nom"), search));
    ds.setFiltered(true);
}

void TForm3::onTitleClicked(const QString& field) {
    if (field != QLatin1String("marka") && field != QLatin1String("s_nom")) return;
    list().setSort(catalogueSortAfterClick(list().sort(), field));
}

bool TForm3::techProcessesAvailable() const {
    if (Tag != 0) return false;
    const ItemTechProcesses* tp = Subsystems::reach<ItemTechProcesses>(forms);
    return tp && !tp->techProcessesShown();
}

void TForm3::onTechProcesses() {
    if (!list().active() || list().isEmpty() || !techProcessesAvailable()) return;
    const qint64 id = list().asInt(QStringLiteral("id"));
    DataSet& pt = dm().proc_tech;
    pt.setFilter(QStringLiteral("id_inventory_items=") + QString::number(id));
    pt.setFiltered(true);
    pt.open();
    Subsystems::reach<ItemTechProcesses>(forms)->showForItem(id, list().text(QStringLiteral("marka")));
    pt.close();
    pt.setFiltered(false);
}
