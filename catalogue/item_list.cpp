/*
 * Runs the item catalogue TForm3 over the data module's inventory_items list. It works both as a
 * list of its own and as a chooser that another window borrows with its own SQL text and filter.
 * Rows reach callers as ChosenItem values. Adding and changing go through the item card TForm7,
 * and an item's tech processes are shown by a subsystem reached through Subsystems.
 */
#include "catalogue/item_list.h"

#include "catalogue/item_card.h"
#include "catalogue/item_tech_processes.h"
#include "data/datamodule.h"
#include "data/filter.h"
#include "data/subsystems.h"

// A field missing from the row's query gives empty text or 0, so rows from any of the catalogue's
// texts can be read. The ral field becomes 1 or 0.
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

// Any "DESC" in the current sort makes the click ascending. Example: from "marka, s_nom ASC", a
// click on marka gives "marka DESC, s_nom ASC", and a second click brings the first sort back. A
// click on any other field keeps the current sort.
QString catalogueSortAfterClick(const QString& currentSort, const QString& field) {
    const bool descending = currentSort.contains(QLatin1String("DESC"));
    if (field == QLatin1String("marka"))
        return descending ? QStringLiteral("marka, s_nom ASC") : QStringLiteral("marka DESC, s_nom ASC");
    if (field == QLatin1String("s_nom"))
        return descending ? QStringLiteral("s_nom, marka ASC") : QStringLiteral("s_nom DESC, marka ASC");
    return currentSort;
}

TForm3::TForm3(Forms& f)
    : ListForm(f, QStringLiteral("ТМЦ (3)")),
      pt_cnt(f.dm.ADO_DB, QStringLiteral("pt_cnt"),
             QStringLiteral("select count(*) as cnt from mnf_proc_tech.proc_tech pt where pt.id_inventory_items = :id_ii")) {}

DataSet& TForm3::list() const { return dm().inventory_items; }

// The list is borrowed with the caller's query, and it is filtered only when the caller gave a
// filter. With no take every row is accepted; take and accept see each row as a ChosenItem.
bool TForm3::chooseItem(ItemChoice c) {
    const BorrowedDataSet items(list());
    items->setSql(c.query);
    if (!c.filter.isEmpty()) {
        items->setFilter(c.filter);
        items->setFiltered(true);
    }
    Choosing choosing{c.mode, [take = std::move(c.take)](const DataSet& row) { return !take || take(chosenItem(row)); }, {}};
    if (c.accept) choosing.accept = [accept = std::move(c.accept)](const DataSet& row) { return accept(chosenItem(row)); };
    return choose(std::move(choosing));
}

// The count query is opened and closed on each call. A count of zero shows an error and gives
// false.
bool TForm3::hasTechProcess(const ChosenItem& item) {
    pt_cnt.setParam(QStringLiteral("id_ii"), item.id);
    pt_cnt.open();
    const qint64 count = pt_cnt.asInt(QStringLiteral("cnt"));
    pt_cnt.close();
    if (count > 0) return true;
    ui().error(QStringLiteral("Техпроцесс не найден!"));
    return false;
}

void TForm3::showChooserLook() {
    // The search box keeps what it says; the "..." cell hides itself while choosing.
    editCaption = QStringLiteral("Выбрать");
    addVisible = deleteVisible = false;
}

// Item 0 only stands for "no item" and is never chosen.
bool TForm3::choosable(const DataSet& row) const { return row.asInt(QStringLiteral("id")) != 0; }

void TForm3::onShow() {
    chooseResult = 0;
    list().open();
    list().setSort(QStringLiteral("marka, s_nom ASC"));
}

// A presetKind of -1 means none, and onAdd then opens the card with no kind.
void TForm3::onClosed() {
    list().close();
    presetKind = -1;
}

// The list's place is saved before the modal card and restored after it.
void TForm3::onAdd() {
    const RecordPosition position(list());
    TForm7& card = forms.get<TForm7>();
    card.prepareNew();
    card.kind = presetKind == -1 ? std::nullopt : std::optional<qint64>(presetKind);
    ui().showModal(card);
    position.restore(list());
}

// A mode with no chooser behind it changes nothing.
void TForm3::onChange() {
    if (Tag == 0) changeWith(forms.get<TForm7>());
}

std::optional<sql::Statement> TForm3::deleteStatement(qint64 id) const {
    return sql::statement("delete from cmn_inventory_items.inventory_items where id={}", sql::id(id));
}

void TForm3::onSearch() {
    DataSet& ds = list();
    if (search.isEmpty()) {
        // The filter stays switched as it was; once a search has been typed, clearing it leaves the
        // items that have a tech process.
        ds.setFilter(QStringLiteral("tp_cnt>0"));
        return;
    }
    // Filtering is switched off while the filter text changes and back on after it, with the typed
    // text matched against the name or the kind.
    ds.setFiltered(false);
    ds.setFilter(QStringLiteral("tp_cnt>0 and ") + likeAnywhereFilter(QStringLiteral("marka"), search) +
                 QStringLiteral(" or ") + likeAnywhereFilter(QStringLiteral("s_nom"), search));
    ds.setFiltered(true);
}

void TForm3::onTitleClick(const QString& field) {
    if (field != QLatin1String("marka") && field != QLatin1String("s_nom")) return;
    list().setSort(catalogueSortAfterClick(list().sort(), field));
}

bool TForm3::techProcessesAvailable() const {
    if (Tag != 0 || choosing()) return false;
    const ItemTechProcesses* tp = Subsystems::reach<ItemTechProcesses>(forms);
    return tp && !tp->techProcessesShown();
}

// Works on the shared proc_tech list: it is filtered to the current item while the subsystem
// shows, then closed and unfiltered. Its filter text stays set but no longer applies.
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
