/*
 * Edits the header and the operations of one tech process in TForm33. The header's item, name and
 * material come from the catalogue TForm3 or its second list TForm303. save inserts a new header
 * and takes its id from the insert, or updates the existing one, then remembers the saved texts so
 * an unchanged header is not written again. Add, edit and delete work on the shared operation data
 * set through the card TForm10; afterwards they put back the current row and read the total price
 * again. The tpId set on insert becomes the parameter of both the operations and the total.
 */
#include "routing/tech_process.h"

#include "catalogue/catalogue_queries.h"
#include "catalogue/item_list.h"
#include "catalogue/item_picker.h"
#include "data/number_text.h"
#include "data/datamodule.h"
#include "data/scope_exit.h"
#include "data/sql_text.h"
#include "routing/operation_card.h"

TForm33::TForm33(Forms& f)
    : Form(f, QStringLiteral("Список операций (33)")),
      full_price(f.dm.ADO_DB, QStringLiteral("full_price"),
                 QStringLiteral("select sum(o.price) as full_price from mnf_operation.operation o where o.id_proc_tech = :id_pt")) {}

DataSet& TForm33::operations() const { return dm().operation; }

QString TForm33::total() const {
    // An empty string shows when the total has not been read or returned no row.
    if (!full_price.active() || full_price.isEmpty()) return QString();
    return displayNumber(full_price.text(QStringLiteral("full_price")));
}

// The item can be chosen only while the catalogue window is not visible.
bool TForm33::itemChooserEnabled() const { return !forms.get<TForm3>().visible; }

void TForm33::onChooseItem() {
    if (!itemChooserEnabled()) return;
    forms.get<TForm3>().chooseItem({33, CatalogueQuery::techProcessProduct, {}, [this](const ChosenItem& item) {
                                        // The chosen marka fills both the item box and the name
                                        // box, so a header is named after its item until the name
                                        // is edited.
                                        itemBox = item.marka;
                                        nameBox = item.marka;
                                        itemId = item.id;
                                        return true;
                                    }});
}

void TForm33::onChooseMaterial() {
    auto takeMaterial = [this](const ChosenItem& item) {
        materialBox = item.marka;
        materialId = item.id;
        return true;
    };
    if (forms.get<TForm3>().visible) {
        // The catalogue is open beneath (the tech processes were opened from it): the second list chooses.
        TForm303& picker = forms.get<TForm303>();
        // Tag 11 lets the second list offer anything; any other tag limits it to materials.
        picker.setCondition(Tag == 11 ? CatalogueQuery::secondListAnything : CatalogueQuery::secondListMaterial);
        picker.choose({3, [takeMaterial](const DataSet& row) { return takeMaterial(chosenItem(row)); }, {}, false});
        return;
    }
    forms.get<TForm3>().chooseItem({3, CatalogueQuery::techProcessMaterial, {}, takeMaterial});
}

void TForm33::onSave() { save(false); }

void TForm33::onSaveAndExit() {
    if (!operationsEnabled()) return;
    save(true);
}

void TForm33::save(bool exitAfter) {
    DataSet& list = dm().proc_tech;
    // The position in the tech-process list is taken before the list is reopened and put back in
    // the finishing step.
    const RecordPosition position(list);
    bool ok = false, refused = false;
    // Every return below passes through done(), so ok stays false only when a statement throws.
    const ScopeExit finish([&] {
        if (!ok) return;  // a failed statement leaves the window as it was
        position.restore(list);
        // A refused header stays open with what was typed: closing would throw the edit away.
        if (exitAfter && !refused) close();
    });

    auto done = [&] { ok = true; };
    focus = Box::None;
    // A header with all three boxes empty is not written and counts as done, so save-and-exit just
    // closes.
    if (itemBox.isEmpty() && nameBox.isEmpty() && materialBox.isEmpty()) return done();
    // A tpId of 0 means the header has never reached the database, so it counts as changed even
    // when the boxes match what was remembered.
    const bool changed = itemBox != rememberedItem || nameBox != rememberedName || materialBox != rememberedMaterial ||
                         tpId == 0;
    if (!changed) return done();
    if (itemBox.trimmed().isEmpty() || nameBox.trimmed().isEmpty() || materialBox.trimmed().isEmpty()) {
        ui().error(QStringLiteral("Все поля должны быть заполнены."));
        // Focus goes to the first empty box in the order item, name, material; for example, with
        // only the name blank it lands on Box::Name.
        focus = itemBox.trimmed().isEmpty() ? Box::Item : nameBox.trimmed().isEmpty() ? Box::Name : Box::Material;
        refused = true;
        return done();
    }
    // Answering no still counts as done, so with exitAfter the window closes without saving.
    if (!ui().ask(QStringLiteral("Сохранить изменения?"), QStringLiteral("Сохраннение"), Icon::Question)) return done();

    const sql::Value name = sql::lit(nameBox.trimmed());
    // Tags 1 and 11, and a header without an id, insert; every other case updates.
    if (Tag == 1 || Tag == 11 || tpId == 0) {
        // The key comes back from the insert itself: another workstation inserting at the same
        // moment cannot hand us its tech process.
        DataSet& r = dm().control(sql::statement("insert into mnf_proc_tech.proc_tech(s_caption, id_inventory_items, id_gds)VALUES({} ,{} ,{}) returning id",
                                                 name, sql::id(itemId), sql::id(materialId)));
        tpId = r.asInt(QStringLiteral("id"));
        r.close();
        headerCaption = QStringLiteral("Техпроцесс № ") + QString::number(tpId);
        // The new id becomes the parameter of the operations and the total, so the operations
        // shown and their sum belong to this tech process.
        operations().setParam(QStringLiteral("id_proc_tech"), tpId);
        full_price.setParam(QStringLiteral("id_pt"), tpId);
        list.close();
        list.open();
        // Tag is reset to 0 so that a second save of the same header updates instead of inserting
        // again.
        Tag = 0;
    } else {
        dm().cmd_all.execute(sql::statement("UPDATE mnf_proc_tech.proc_tech SET s_caption={}, id_inventory_items={}, id_gds={} where id={}",
                                            name, sql::id(itemId), sql::id(materialId), sql::id(tpId)));
        // Reopening reads the changed header into the list; the saved position is put back in the
        // finishing step.
        list.close();
        list.open();
    }
    // Only a header that reached the database counts as saved.
    rememberedItem = itemBox;
    rememberedName = nameBox;
    rememberedMaterial = materialBox;
    done();
}

void TForm33::refreshTotal() {
    full_price.close();
    full_price.open();
}

void TForm33::onAdd() {
    if (!operationsEnabled()) return;
    TForm10& card = forms.get<TForm10>();
    // The card's insert takes its item id from this form, so the item and the material must both
    // be chosen first.
    if (itemId == 0 || materialId == 0) {
        ui().error(QStringLiteral("Необходимо выбрать издение и материал."));
        return;
    }
    card.prepareNew();
    ui().showModal(card);
    // After the modal card closes, its own queries are closed and the total is read again, so a
    // new price shows.
    card.max_num.close();
    card.operation_state.close();
    refreshTotal();
}

void TForm33::onEdit() {
    DataSet& ops = operations();
    if (!operationsEnabled() || !ops.active() || ops.isEmpty()) return;
    const RecordPosition position(ops);
    TForm10& card = forms.get<TForm10>();
    // prepareChange reads the current operation row, and the card's afterSave refreshes this same
    // data set. That is why the position is saved before the card and put back after it.
    card.prepareChange(ops);
    ui().showModal(card);
    card.operation_state.close();
    position.restore(ops);
    refreshTotal();
}

void TForm33::onDelete() {
    DataSet& ops = operations();
    if (!operationsEnabled() || !ops.active() || ops.isEmpty()) return;
    const RecordPosition position(ops);
    if (ui().ask(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question)) {
        // The id is read from the current row before the data set is reopened.
        dm().cmd_all.execute(sql::statement("delete from mnf_operation.operation where id={}", sql::id(ops.asInt(QStringLiteral("id")))));
        ops.close();
        ops.open();
    }
    // The position is put back whether or not the deletion was confirmed.
    position.restore(ops);
    refreshTotal();
}
