/*
 * Backs the hand-typed receipt line card. prepareNew resets it for an order, and the catalogue
 * chooser fills the item, unit id and unit label. onSave checks the boxes, inserts one spec_in row
 * and refreshes the lines window. Each failing check sets focus to the box at fault, and the view
 * then moves the cursor there.
 */
#include "stock/receipt_line_card.h"

#include "catalogue/catalogue_queries.h"
#include "catalogue/item_list.h"
#include "data/datamodule.h"
#include "data/number_text.h"
#include "data/sql_text.h"
#include "stock/receipt_lines.h"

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
    forms.get<TForm3>().chooseItem({4, CatalogueQuery::receiptItem, {}, [this](const ChosenItem& chosen) {
                                        item = chosen.marka;
                                        itemId = chosen.id;
                                        unitId = chosen.id_msm;
                                        unit = chosen.s_identification;
                                        return true;
                                    }});
}

void TForm40::onSave() {
    const std::pair<const QString*, Box> required[] = {{&item, Box::Item}, {&quantity, Box::Quantity}, {&price, Box::Price}};
    for (const auto& [text, box] : required) {
        // A box holding only spaces counts as empty; the first empty one, in the order item,
        // quantity, price, gets the focus.
        if (!text->trimmed().isEmpty()) continue;
        focus = box;
        ui().error(kAllFieldsRequired);
        return;
    }
    // Both go into the statement unquoted, and a received quantity must be above 0.
    focus = Box::Quantity;
    if (!requireNumber(quantity.trimmed(), QStringLiteral("Количество:"))) return;
    // Example: "0" or "-3" pass requireNumber but stop here; the price is only checked to be a
    // number, so 0 gets through.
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
    // Refreshed only when the lines window has its lines open.
    if (lines.active()) lines.refresh();
    close();
}

void TForm40::onClosed() { unit.clear(); }
