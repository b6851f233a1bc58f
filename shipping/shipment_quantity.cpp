/*
 * Asks for the quantity and store of one new shipment line. stock lists the stores where count
 * minus reserve is above 0 for one product and colour. prepare fills the window and reads that
 * list, and ask shows it modally, closing stock again however it returns. onSave checks the
 * quantity against demand and the chosen store's free stock, and only then sets saved, which ask
 * hands back.
 */
#include "shipping/shipment_quantity.h"

#include "data/datamodule.h"
#include "data/scope_exit.h"
#include "data/sql_text.h"
#include "shipping/ready_lines.h"
#include "shipping/required_boxes.h"

TForm71::TForm71(Forms& f)
    : Form(f, QStringLiteral("Ввод количества (71)")),
      stock(f.dm.ADO_DB, QStringLiteral("stock"),
            QStringLiteral("SELECT d.id as id_stock, d.s_caption, s.count-s.reserve as cnt, s.id_ii, ii.marka as "
                           "ii_s_caption, m.s_identification as msm_s_caption, format('%s - %s - свободно %s %s'::text,"
                           "d.s_caption, ii.marka, (s.count-s.reserve)::numeric(10,2), m.s_identification) AS "
                           "s_full_caption FROM cmn_department.department d, cmn_inventory_items.inventory_items ii, "
                           "cmn_msm.msm m, stk_stocks.stock s where s.id_ii = ii.id and m.id = ii.id_msm and d.id = "
                           "s.id_stock and ii.id=:id_ii and s.count-s.reserve>0 and s.id_ral=:id_ral")) {}

void TForm71::prepare(const QString& shipment, const QString& offered, double left, qint64 product, qint64 colour) {
    groupCaption = QStringLiteral("Заявка на отгрузку № ") + shipment;
    quantity = offered;
    demand = left;
    // Clearing store and saved lets a cancelled window return nothing instead of a previous line's
    // answer.
    store.reset();
    saved.reset();
    stock.close();
    stock.setParam(QStringLiteral("id_ii"), product);
    stock.setParam(QStringLiteral("id_ral"), colour);
    stock.open();
}

std::optional<ShipmentQuantity> TForm71::ask(const QString& shipment, const QString& offered, double left, qint64 product,
                                             qint64 colour) {
    // ScopeExit closes stock whether the modal returns normally or an exception leaves ask.
    const ScopeExit closeStores([this] { stock.close(); });
    prepare(shipment, offered, left, product, colour);
    ui().showModal(*this);
    return saved;
}

void TForm71::onShow() { focus = Box::Quantity; }

void TForm71::onSave() {
    // Both boxes must be filled; requireBoxes points focus at the first empty one.
    if (!requireBoxes(*this, focus, {{quantity.trimmed().isEmpty(), Box::Quantity}, {!store, Box::Store}})) return;
    // Every later refusal puts the caret back in the quantity box.
    focus = Box::Quantity;
    const QString typed = quantity.trimmed();
    if (!requireNumber(typed, QStringLiteral("Количество"))) return;
    QString text = typed;
    // A decimal comma is accepted: "2,5" becomes 2.5, while "1,2,3" has already been refused by
    // requireNumber.
    const double q = text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    if (q <= 0) {
        ui().error(QStringLiteral("В поле \"Количество\" должно быть число больше 0, а введено \"%1\".").arg(typed));
        return;
    }
    if (q > demand) {
        ui().error(kMoreThanDemand);
        return;
    }
    // Free stock comes from the list read when the window opened, and a store not found there
    // counts as 0 free. For example, count 9 with reserve 1 leaves 8 free, so 8 is saved and 9
    // refused.
    const double free = stock.locate(QStringLiteral("id_stock"), QString::number(*store))
                            ? stock.asDouble(QStringLiteral("cnt"))
                            : 0;
    if (q > free) {
        ui().error(kNotEnoughStock);
        return;
    }
    focus = Box::None;
    saved = ShipmentQuantity{q, *store};
    close();
}
