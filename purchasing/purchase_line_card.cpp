/*
 * Adds one line to a purchase request. prepareNew empties the fields for a given request, and
 * onChooseMaterial takes a material and its unit from the catalogue in mode 63. onSave checks the
 * boxes and refuses a material already on the request or a price or quantity that is not positive.
 * It then locks the request, checks that the request is still being drawn up, inserts the line and
 * rereads the lines and request lists. cnt_ii counts the request's existing lines with the chosen
 * material.
 */
#include "purchasing/purchase_line_card.h"

#include "catalogue/catalogue_queries.h"
#include "catalogue/item_list.h"
#include "data/datamodule.h"
#include "purchasing/purchase_lines.h"
#include "purchasing/purchase_list.h"
#include "requests/request_line_card.h"

TForm63::TForm63(Forms& f)
    : LineCard(f, QStringLiteral("Закупка (63)")),
      cnt_ii(f.dm.ADO_DB, QStringLiteral("cnt_ii"),
             QStringLiteral("SELECT count(ps.*) as cnt FROM stk_purchase.purchase_spec ps  where ps.id_gds =:id_gds and "
                            "ps.id_purchase_doc = :id_purchase_doc")) {}

void TForm63::prepareNew(qint64 request) {
    Tag = 1;
    requestId = request;
    materialId = 0;
    materialName.clear();
    quantity.clear();
    price.clear();
    unitLabel.clear();
    groupCaption = QStringLiteral("Заявка на закупку № ") + QString::number(request);
    focus = Box::Material;
}

void TForm63::onChooseMaterial() {
    forms.get<TForm3>().chooseItem({63, CatalogueQuery::purchaseMaterial, {}, [this](const ChosenItem& item) {
                                        materialName = item.marka;
                                        materialId = item.id;
                                        unitLabel = item.s_identification;
                                        return true;
                                    }});
}

void TForm63::onSave() {
    const Box boxes[] = {Box::Material, Box::Quantity, Box::Price};
    // The entries follow the order of boxes, so the index boxToFix returns picks the box to focus,
    // and a negative index means all three passed.
    const int fix = boxToFix({{materialName, nullptr}, {quantity, "Количество"}, {price, "Цена"}});
    focus = fix < 0 ? Box::None : boxes[fix];
    if (fix >= 0) return;
    auto materialListed = [this] {
        cnt_ii.close();
        cnt_ii.setParam(QStringLiteral("id_gds"), materialId);
        cnt_ii.setParam(QStringLiteral("id_purchase_doc"), requestId);
        cnt_ii.open();
        const bool listed = cnt_ii.asInt(QStringLiteral("cnt")) >= 1;
        cnt_ii.close();
        return listed;
    };
    // This is checked first for a quick refusal and again once the request row is locked, because
    // a second workstation running this same save waits on that lock.
    if (materialListed()) {
        focus = Box::Material;
        ui().error(kDuplicateLine);
        return;
    }
    // Price is checked before quantity, so with both at zero the price box gets the focus; a value
    // that is not positive shows no message and only moves the focus.
    if (typedNumber(price) <= 0) {
        focus = Box::Price;
        return;
    }
    if (typedNumber(quantity) <= 0) {
        focus = Box::Quantity;
        return;
    }
    // Another workstation may have added the material, or closed the request, meanwhile.
    DataSet& locked = dm().control(
        sql::statement("select state from stk_purchase.purchase_doc where id={} for update", sql::id(requestId)));
    // A deleted request, or any state but 0, counts as no longer being drawn up.
    const bool drawnUp = !locked.isEmpty() && locked.asInt(QStringLiteral("state")) == 0;
    locked.close();
    if (!drawnUp) {
        ui().error(kChangedElsewhere);
        return;
    }
    if (materialListed()) {
        focus = Box::Material;
        ui().error(kDuplicateLine);
        return;
    }
    // The same quantity goes into cnt and cnt_need, so a new line's need equals what is bought;
    // "150" at price "205,5" inserts 150 and 205.5.
    const sql::Value q = dm().decimal(quantity.trimmed());
    dm().cmd_all.execute(sql::statement("INSERT INTO stk_purchase.purchase_spec(id_gds, cnt, id_purchase_doc, gds_price, "
                                        "cnt_need)VALUES({}, {}, {}, {}, {})",
                                        sql::id(materialId), q, sql::id(requestId), dm().decimal(price.trimmed()), q));
    TForm62& lines = forms.get<TForm62>();
    // The lines list is refreshed only if it is open.
    if (lines.purchase_spec.active()) refreshKeepingPosition(lines.purchase_spec);
    forms.get<TForm60>().reread();
    close();
}
