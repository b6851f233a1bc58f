/*
 * Card logic for one operation of a tech process. clear prepares a new row, taking the next free
 * position from max_num; fill copies an existing row; check validates the boxes. The insert and
 * update statements write mnf_operation.operation, using the tech process and item held by
 * TForm33. The type comes from the TForm8 chooser, and after a save the shared operation data set
 * is read again.
 */
#include "routing/operation_card.h"

#include "data/datamodule.h"
#include "data/number_text.h"
#include "data/sql_text.h"
#include "routing/operation_type_list.h"
#include "routing/tech_process.h"

TForm10::TForm10(Forms& f)
    : CardForm(f, QStringLiteral("Операция (10)"), 1, 0),
      max_num(f.dm.ADO_DB, QStringLiteral("max_num"),
              QStringLiteral("select (case when max(o.orderby) is null then 0 else max(o.orderby) end) +1 as orderby from "
                             "mnf_operation.operation o where o.id_proc_tech=:id_pt")),
      operation_state(f.dm.ADO_DB, QStringLiteral("operation_state"),
                      QStringLiteral("select * from mnf_operation.operation_state")) {
    // Only result kinds with id 0 or 1 are offered in the "Вид" box.
    operation_state.setFilter(QStringLiteral("id<2"));
    operation_state.setFiltered(true);
    setLookups({&operation_state});
}

void TForm10::clear() {
    max_num.close();
    // The next position is asked for the tech process open in TForm33, so its tpId must be set
    // first. An empty process gives a null max and so position 1; a highest position of 5 gives 6.
    max_num.setParam(QStringLiteral("id_pt"), forms.get<TForm33>().tpId);
    max_num.open();
    position = max_num.text(QStringLiteral("orderby"));
    typeBox.clear();
    price.clear();
    resultKind = -1;
}

void TForm10::fill(const DataSet& row) {
    typeId = row.asInt(QStringLiteral("id_type"));
    position = row.text(QStringLiteral("orderby"));
    typeBox = row.text(QStringLiteral("s_type")).trimmed();
    price = displayNumber(row.text(QStringLiteral("price")));
    resultKind = row.asInt(QStringLiteral("id_state"));
}

void TForm10::onChooseType() {
    // Mode 1 opens TForm8 as a chooser; the chosen type's name and id go into the card.
    forms.get<TForm8>().chooseRow(1, [this](const ChosenRow& type) {
        typeBox = type.name;
        typeId = type.id;
        return true;
    });
}

bool TForm10::check() {
    if (!requireFilledBoxes({{position, QStringLiteral("№ по порядку")}})) return false;
    // The position goes into the statement unquoted, into a whole-number column.
    return requireWhole(position, QStringLiteral("№ по порядку")) && requireNumber(price, QStringLiteral("Цена"));
}

sql::Statement TForm10::insertStatement() const {
    const TForm33& tp = forms.get<TForm33>();
    // The item and tech-process ids are read from TForm33 when the statement is built, not kept in
    // the card.
    return sql::statement("INSERT INTO mnf_operation.operation(id_type, id_state, price, id_inventory_items, "
                          "id_proc_tech, orderby)VALUES({},{} ,{}, {}, {}, {})",
                          sql::id(typeId), sql::id(resultKind), dm().decimal(price.trimmed()), sql::id(tp.itemId), sql::id(tp.tpId),
                          sql::whole(position));
}

sql::Statement TForm10::updateStatement() const {
    const TForm33& tp = forms.get<TForm33>();
    // The update leaves id_proc_tech as it is, so an operation never moves to another tech
    // process.
    return sql::statement("UPDATE mnf_operation.operation SET id_type={}, id_state={}, price={}, id_inventory_items={}, orderby={} WHERE id={}",
                          sql::id(typeId), sql::id(resultKind), dm().decimal(price.trimmed()), sql::id(tp.itemId),
                          sql::whole(position), sql::id(id));
}

void TForm10::afterSave() { dm().operation.refresh(); }
