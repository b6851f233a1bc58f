#include "stock/receipt_line_card.h"

#include "catalogue/item_list.h"
#include "data/datamodule.h"
#include "data/number_text.h"
#include "data/sql_text.h"
#include "stock/receipt_lines.h"

const QString TForm40::kItemQuery = QStringLiteral(
    "SELECT os.s_caption as s_type, ii.marka, massa, width, ral, ral_cons, thick, ii.id, id_nom,  n.s_caption s_nom, "
    "ii.id_type, ii.id_msm, (select count(pt.id) from  mnf_proc_tech.proc_tech pt where pt.id_inventory_items = ii.id) "
    "as tp_cnt, (CASE ral WHEN true THEN '+' END) as s_ral, m.s_identification, n.s_caption, NULL as s_caption_gds, "
    "0::t_id as id_gds, 0.0 as cost_price, ii.massa_kg FROM cmn_inventory_items.inventory_items ii left join "
    "cmn_inventory_items.nomenclature n on  ii.id_nom = n.id left join cmn_msm.msm m on ii.id_msm = m.id left join "
    "mnf_operation.operation_state os on os.id = ii.id_type where ii.id_type != 1 and ii.id<>0 order by ii.marka");

TForm40::TForm40(Forms& f) : Form(f, QStringLiteral("Ведение спецификации (40)")) {}

void TForm40::prepareNew(qint64 order) {
    Tag = 1;
    orderId = order;
    groupCaption = QStringLiteral("Приходный ордер № ") + QString::number(order);
    item.clear();
    quantity.clear();
    price.clear();
    itemId = unitId = 0;
    focus = Box::None;
}

void TForm40::onChooseItem() {
    TForm3& catalogue = forms.get<TForm3>();
    catalogue.setHandBack(4, [this](const ChosenItem& chosen) {
        item = chosen.marka;
        itemId = chosen.id;
        unitId = chosen.id_msm;
        unit = chosen.s_identification;
        return true;
    });
    catalogue.chooseOver(4, kItemQuery);
}

void TForm40::onSave() {
    const std::pair<const QString*, Box> required[] = {{&item, Box::Item}, {&quantity, Box::Quantity}, {&price, Box::Price}};
    for (const auto& [text, box] : required) {
        if (!text->trimmed().isEmpty()) continue;
        focus = box;
        ui().error(kAllFieldsRequired);
        return;
    }
    // Both go into the statement unquoted, and a received quantity must be above 0.
    focus = Box::Quantity;
    if (!requireNumber(quantity.trimmed(), QStringLiteral("Количество:"))) return;
    if (typedNumber(quantity) <= 0) {
        ui().error(QStringLiteral("В поле \"Количество:\" должно быть число больше 0, а введено \"%1\".").arg(quantity.trimmed()));
        return;
    }
    focus = Box::Price;
    if (!requireNumber(price.trimmed(), QStringLiteral("Цена:"))) return;
    focus = Box::None;
    dm().cmd_all.execute(sql::statement("INSERT INTO stk_stocks.spec_in(id_gds, id_stock_in, id_msm, cnt_gds, price) VALUES({}, {}, {}, {}, {})",
                                        sql::id(itemId), sql::id(orderId), sql::id(unitId), dm().decimal(quantity.trimmed()),
                                        dm().decimal(price.trimmed())));
    DataSet& lines = forms.get<TForm38>().spec_in;
    if (lines.active()) lines.refresh();
    close();
}

void TForm40::onClosed() { unit.clear(); }
