/*
 * Implements the new-line card of a production request. prepareNew resets the card and opens the
 * colour list, which the lines window closes again. onChooseProduct takes the product from the
 * catalogue and reopens the cost query for it. onSave checks the boxes and writes the line with
 * its shipping ledger row under a lock on the request. cnt_ii counts a request's lines of one
 * product and colour, and onClosed closes the cost query.
 */
#include "requests/request_line_card.h"

#include "catalogue/catalogue_queries.h"
#include "catalogue/item_list.h"
#include "data/datamodule.h"
#include "data/number_text.h"
#include "requests/request_lines.h"

TForm44::TForm44(Forms& f)
    : LineCard(f, QStringLiteral("Ведение данных (44)")),
      cnt_ii(f.dm.ADO_DB, QStringLiteral("cnt_ii"),
             QStringLiteral("SELECT count(*) as cnt FROM mnf_app.app_spec as1 where id_ii =:id_ii and as1.id_app_doc = "
                            ":id_app_doc and as1.id_ral = :id_ral")),
      ral(f.dm.ADO_DB, QStringLiteral("ral"),
          QStringLiteral("select ii.id, ii.marka as s_code from cmn_inventory_items.inventory_items ii where ii.id_type "
                         "=3 and id<>0  order by s_code")),
      cost_price(f.dm.ADO_DB, QStringLiteral("cost_price"),
                 QStringLiteral("select (ii.cost_price*1.2)::t_money as cost_price,(ii.cost_price)::t_money as "
                                "cost_price_20 from cmn_inventory_items.inventory_items ii where ii.id=:id_ii")) {}

void TForm44::prepareNew(qint64 request) {
    requestId = request;
    productName.clear();
    quantity.clear();
    price.clear();
    unitLabel.clear();
    productId = materialId = 0;
    painted = 0;
    ral.open();
    ralChoice = 0;
    groupCaption = QStringLiteral("Заявка в производство № ") + QString::number(request);
    Tag = 1;
    focus = Box::Product;
}

QString TForm44::costWithVat() const {
    // Empty until a product with a cost row is chosen.
    if (!cost_price.active() || cost_price.isEmpty()) return QString();
    return displayNumber(cost_price.text(QStringLiteral("cost_price")));
}

void TForm44::onChooseProduct() {
    TForm3& catalogue = forms.get<TForm3>();
    catalogue.chooseItem({44, CatalogueQuery::requestProduct, QStringLiteral("tp_cnt>0"),
                          [this](const ChosenItem& item) {
                              productName = item.marka;
                              productId = item.id;
                              unitLabel = item.s_identification;
                              painted = item.ral;
                              materialId = item.id_gds;
                              return true;
                          },
                          [&catalogue](const ChosenItem& item) { return catalogue.hasTechProcess(item); }});
    // The cost query is reopened for productId as it stands once the catalogue returns.
    cost_price.close();
    cost_price.setParam(QStringLiteral("id_ii"), productId);
    cost_price.open();
}

void TForm44::onClosed() { cost_price.close(); }

void TForm44::onSave() {
    const Box boxes[] = {Box::Product, Box::Quantity, Box::Price};
    // boxToFix gives 0, 1 or 2 in the order of boxes, or -1; the product box has no caption, so it
    // is only checked for being filled.
    const int fix = boxToFix({{productName, nullptr}, {quantity, "Количество"}, {price, "Цена"}});
    focus = fix < 0 ? Box::None : boxes[fix];
    if (fix >= 0) return;
    // An unpainted product is written with colour 0, so that is the colour it must be unique in.
    const qint64 colour = painted ? ralChoice : 0;
    // Runs twice, before and after the lock; the query is closed every time so that each run reads
    // the table afresh.
    auto lineExists = [&] {
        cnt_ii.close();
        cnt_ii.setParam(QStringLiteral("id_ii"), productId);
        cnt_ii.setParam(QStringLiteral("id_app_doc"), requestId);
        cnt_ii.setParam(QStringLiteral("id_ral"), colour);
        cnt_ii.open();
        const bool exists = cnt_ii.asInt(QStringLiteral("cnt")) >= 1;
        cnt_ii.close();
        return exists;
    };
    if (lineExists()) {
        focus = Box::Product;
        ui().error(kDuplicateLine);
        return;
    }
    if (painted && ralChoice == 0) {
        focus = Box::Ral;
        ui().error(QStringLiteral("Необходимо указать RAL!"));
        return;
    }
    const double priceValue = typedNumber(price);
    // A price or quantity of zero or below only moves the focus, with no message.
    if (priceValue <= 0) {
        focus = Box::Price;
        return;
    }
    if (typedNumber(quantity) <= 0) {
        focus = Box::Quantity;
        return;
    }
    const bool costKnown = cost_price.active() && !cost_price.isEmpty();
    // Example: the shelf costs 402 without VAT and 482.40 with it, so 482.39 asks and 482.4 does
    // not; answering No leaves the card open on the price.
    if (costKnown && priceValue < cost_price.asDouble(QStringLiteral("cost_price")) &&
        !ui().ask(QStringLiteral("Цена НИЖЕ себестоимости! Принять цену?"), QStringLiteral("Внимание"), Icon::Warning)) {
        focus = Box::Price;
        return;
    }
    // Another workstation may have added the same product and colour meanwhile: the request is
    // locked and its lines counted again before the two inserts, which land together.
    dm().lock(sql::statement("select id from mnf_app.app_doc where id={} for update", sql::id(requestId)));
    // This count, made while the request is locked, is the one that decides; the earlier one
    // spares the lock for an obvious duplicate.
    if (lineExists()) {
        focus = Box::Product;
        ui().error(kDuplicateLine);
        return;
    }
    const sql::Value q = dm().decimal(quantity.trimmed());
    // The line stores the cost without VAT, cost_price_20, while the check above used the one with
    // VAT.
    const sql::Value cost = dm().decimal(costKnown ? cost_price.text(QStringLiteral("cost_price_20")) : QString());
    dm().cmd_all.execute(sql::statement("INSERT INTO mnf_app.app_spec(id_ii, cnt, id_app_doc, id_ral, id_gds, price, "
                                        "cost_price, master_id)VALUES({}, {}, {}, {},{}, {}, {},0)",
                                        sql::id(productId), q, sql::id(requestId), sql::id(colour), sql::id(materialId),
                                        dm().decimal(price.trimmed()), cost));
    // If this ledger insert is refused, the line insert above is taken back with it, and the card
    // stays open.
    dm().cmd_all.execute(sql::statement("INSERT INTO mnf_app.app_spec_ship(id_ii, id_app_doc, id_ral, cnt)VALUES({}, {}, "
                                        "{}, {})",
                                        sql::id(productId), sql::id(requestId), sql::id(colour), q));
    // The lines window beneath shows the new line.
    TForm42& lines = forms.get<TForm42>();
    if (lines.app_spec.active()) refreshKeepingPosition(lines.app_spec);
    close();
}
