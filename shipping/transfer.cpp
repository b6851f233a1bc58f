#include "shipping/transfer.h"

#include "data/datamodule.h"
#include "data/number_text.h"
#include "data/sql_text.h"

TForm73::TForm73(Forms& f)
    : Form(f, QStringLiteral("Перемещение (73)")),
      Stock(f.dm.ADO_DB, QStringLiteral("Stock"), QStringLiteral("select * from cmn_department.department d")),
      // Per colour: finished goods are stored per colour, and a row of another colour is not the target.
      balance(f.dm.ADO_DB, QStringLiteral("balance"),
              QStringLiteral("select count-reserve as balance from stk_stocks.stock where id_ii=:id_ii and id_stock "
                             "=:id_stock and id_ral=:id_ral")) {}

QString TForm73::warehouseFilter(int mode) {
    return mode == 50 ? QStringLiteral("type =1 OR type =0") : QStringLiteral("type =1 OR type =2");
}

void TForm73::showFrom(int mode, DataSet& list) {
    if (!list.active() || list.isEmpty()) return;
    prepare(mode, list);
    ui().showModal(*this);
    finish();
}

void TForm73::prepare(int mode, DataSet& list) {
    Tag = mode;
    source = &list;
    groupCaption = list.text(QStringLiteral("ii_caption")).trimmed();
    sourceWarehouse = list.text(QStringLiteral("d_caption")).trimmed();
    sourceBalance = displayNumber(list.text(QStringLiteral("balance")));
    Stock.open();
    Stock.setFilter(warehouseFilter(mode));
    Stock.setFiltered(true);
    target.reset();
    targetBalance.clear();
    balance.close();
    quantity = sourceBalance;
}

void TForm73::finish() {
    Stock.close();
    Stock.setFiltered(false);
    Stock.setFilter(QString());
    balance.close();
}

void TForm73::onShow() { focus = Box::Target; }

void TForm73::onTargetCloseUp() {
    if (!source || !target) return;
    balance.close();
    balance.setParam(QStringLiteral("id_ii"), source->asInt(QStringLiteral("id_ii")));
    balance.setParam(QStringLiteral("id_stock"), *target);
    balance.setParam(QStringLiteral("id_ral"), source->asInt(QStringLiteral("id_ral")));
    balance.open();
    // Empty: the target warehouse has no row of the item in the colour yet.
    targetBalance = balance.isEmpty() ? QString() : displayNumber(balance.text(QStringLiteral("balance")));
}

void TForm73::onSave() {
    if (!source || !source->active() || source->isEmpty()) return;
    // Without a target the source would lose the quantity and no row would receive it.
    if (!target) {
        focus = Box::Target;
        ui().error(kAllFieldsRequired);
        return;
    }
    focus = Box::Quantity;
    if (!requireFilled({quantity}) || !requireNumber(quantity.trimmed(), QStringLiteral("Кол-во для перемещения"))) return;
    QString typed = quantity.trimmed();
    const double q = typed.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    // A negative quantity would pass the balance test and move stock backwards.
    if (q <= 0) {
        ui().error(QStringLiteral("В поле \"Кол-во для перемещения\" должно быть число больше 0, а введено \"%1\".")
                       .arg(quantity.trimmed()));
        return;
    }
    const DataSet& s = *source;
    const QString id = s.text(QStringLiteral("id"));
    const qint64 product = s.asInt(QStringLiteral("id_ii")), colour = s.asInt(QStringLiteral("id_ral"));
    const sql::Value row = sql::id(s.asInt(QStringLiteral("id"))), item = sql::id(product), ral = sql::id(colour),
                     to = sql::id(*target);
    // Transfers and receipts of one item wait for each other (so that a new target row is made
    // once); then the free balance as it is now, not as the list showed it, with the source row
    // held until the transfer is done.
    dm().lock(sql::statement("select id from cmn_inventory_items.inventory_items where id={} for no key update", item));
    // The source and the target row, in the order of their ids as every command that holds several
    // stock rows takes them.
    DataSet& fresh = dm().control(sql::statement("select id, count-reserve as balance from stk_stocks.stock where id={} or "
                                                 "(id_ii={} and id_stock={} and id_ral={}) order by id for update",
                                                 row, item, to, ral));
    const double free = fresh.locate(QStringLiteral("id"), id) ? fresh.asDouble(QStringLiteral("balance")) : 0;
    dm().Control.close();
    if (free < q) {
        ui().error(kNotEnoughToTransfer);
        return;
    }
    balance.close();
    balance.setParam(QStringLiteral("id_ii"), product);
    balance.setParam(QStringLiteral("id_stock"), *target);
    balance.setParam(QStringLiteral("id_ral"), colour);
    balance.open();
    const bool targetHasRow = !balance.isEmpty();

    const sql::Value amount = dm().decimal(quantity.trimmed());
    dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET count=count-{} WHERE id={}", amount, row));
    if (!targetHasRow) {
        dm().cmd_all.execute(sql::statement("INSERT INTO stk_stocks.stock(id_stock, id_ii, count, price, reserve, gds_price, "
                                            "job_price, ral_price, id_ral) VALUES({}, {}, {}, {}, 0, {}, {}, {}, {})",
                                            to, item, amount, dm().decimal(s.text(QStringLiteral("price"))),
                                            dm().decimal(s.text(QStringLiteral("gds_price"))),
                                            dm().decimal(s.text(QStringLiteral("job_price"))),
                                            dm().decimal(s.text(QStringLiteral("ral_price"))), ral));
    } else {
        dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET count=count+{} WHERE id_stock={} AND id_ii={} AND id_ral={}",
                                            amount, to, item, ral));
    }
    focus = Box::None;
    // The list read again on the moved row (a new target row may come before it).
    const RecordPosition position(*source);
    source->refresh();
    if (!source->locate(QStringLiteral("id"), id)) position.restore(*source);
    close();
}
