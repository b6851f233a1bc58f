#include "routing/operation_card.h"

#include "data/datamodule.h"
#include "data/sql_text.h"
#include "routing/operation_type_list.h"
#include "routing/tech_process.h"

TForm10::TForm10(Forms& f)
    : Form(f, QStringLiteral("Операция (10)")),
      max_num(f.dm.ADO_DB, QStringLiteral("max_num"),
              QStringLiteral("select (case when max(o.orderby) is null then 0 else max(o.orderby) end) +1 as orderby from "
                             "mnf_operation.operation o where o.id_proc_tech=:id_pt")),
      operation_state(f.dm.ADO_DB, QStringLiteral("operation_state"),
                      QStringLiteral("select * from mnf_operation.operation_state")) {
    operation_state.setFilter(QStringLiteral("id<2"));
    operation_state.setFiltered(true);
}

void TForm10::openResultKinds() { operation_state.open(); }

void TForm10::onChooseType() {
    TForm8& types = forms.get<TForm8>();
    DataSet& list = dm().operation_type;
    types.Tag = 1;
    list.open();
    types.addVisible = types.deleteVisible = false;
    types.editIsDefault = true;
    types.searchVisible = true;
    types.search.clear();
    types.onSearchChanged();
    ui().showModal(types);
    types.editIsDefault = false;
    types.searchVisible = false;
    list.close();
}

void TForm10::onSave() {
    if (!requireFilled({position})) return;
    // The position goes into the statement unquoted.
    if (!sql::isIntegerText(position)) {
        ui().error(QStringLiteral("В поле \"№ по порядку\" должно быть целое число, а введено \"%1\".").arg(position));
        return;
    }
    if (!requireNumber(price, QStringLiteral("Цена"))) return;

    TForm33& tp = forms.get<TForm33>();
    DataSet& ops = dm().operation;
    const sql::Value priceText = dm().decimal(price.trimmed());
    if (Tag == 1) {
        dm().cmd_all.execute(sql::statement("INSERT INTO mnf_operation.operation(id_type, id_state, price, id_inventory_items, "
                                            "id_proc_tech, orderby)VALUES({},{} ,{}, {}, {}, {})",
                                            sql::id(typeId), sql::id(resultKind), priceText, sql::id(tp.itemId), sql::id(tp.tpId),
                                            sql::whole(position)));
    } else {
        dm().cmd_all.execute(sql::statement("UPDATE mnf_operation.operation SET id_type={}, id_state={}, price={}, id_inventory_items={}, orderby={} WHERE id={}",
                                            sql::id(typeId), sql::id(resultKind), priceText, sql::id(tp.itemId),
                                            sql::whole(position), sql::id(ops.asInt(QStringLiteral("id")))));
    }
    ops.close();
    ops.open();
    close();
}
