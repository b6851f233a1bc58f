/*
 * Backs the receipt order card. prepareNew clears it for a new order in mode 1, and prepareChange
 * copies an existing order from the list's row in mode 0. onSave inserts or updates the stock_in
 * row according to that mode. The supplier comes from the contractor list through takeSupplier,
 * and the store from department, which lists departments of type 2. Failed checks set focus to the
 * box at fault.
 */
#include "stock/receipt_order_card.h"

#include "data/datamodule.h"
#include "data/sql_text.h"
#include "refdata/contractor_list.h"

TForm39::TForm39(Forms& f)
    : Form(f, QStringLiteral("Ведение приходных ордеров (39)")),
      department(f.dm.ADO_DB, QStringLiteral("department"),
                 QStringLiteral("SELECT s_caption, s_type, id FROM cmn_department.department d where d.type =2")) {}

void TForm39::prepareNew() {
    Tag = 1;
    orderId = 0;
    number.clear();
    document.clear();
    supplier.clear();
    supplierId = 0;
    date = QDate::currentDate();
    // No store is chosen yet; onSave refuses an empty or negative store.
    store.reset();
    focus = Box::None;
}

void TForm39::prepareChange(const DataSet& order) {
    Tag = 0;
    orderId = order.asInt(QStringLiteral("id"));
    number = order.text(QStringLiteral("id"));
    document = order.text(QStringLiteral("id_accomp_doc")).trimmed();
    supplier = order.text(QStringLiteral("jp_caption")).trimmed();
    date = order.asDate(QStringLiteral("date_in"));
    supplierId = order.asInt(QStringLiteral("id_jur_pers"));
    store = order.asInt(QStringLiteral("id_department"));
    focus = Box::None;
}

void TForm39::onChooseSupplier() {
    forms.get<TForm34>().choose(39, [this](const ChosenRow& chosen) { return takeSupplier(chosen); }, true);
}

bool TForm39::takeSupplier(const ChosenRow& chosen) {
    supplierId = chosen.id;
    supplier = chosen.name.trimmed();
    return true;
}

void TForm39::onSave() {
    // The supplier is checked before the store, so when both are missing only the supplier box
    // gets the focus.
    if (supplier.trimmed().isEmpty() || !store || *store < 0) {
        focus = supplier.trimmed().isEmpty() ? Box::Supplier : Box::Store;
        ui().error(kAllFieldsRequired);
        return;
    }
    // An empty document is written as "0" rather than left empty.
    const QString doc = document.trimmed().isEmpty() ? QStringLiteral("0") : document.trimmed();
    // Only digits make a document number; both statements write it as typed, leading zeros kept.
    for (const QChar c : doc) {
        // The check for a code below 128 rejects digits of other scripts that isDigit also
        // accepts, while "0012" passes and is written as 0012.
        if (c.isDigit() && c.unicode() < 128) continue;
        focus = Box::Document;
        ui().error(QStringLiteral("В поле \"Сопроводит. док-т:\" должны быть только цифры, а введено \"%1\".").arg(doc));
        return;
    }
    focus = Box::None;
    const sql::Value jp = sql::id(supplierId), dep = sql::id(*store);
    if (Tag == 1) {
        dm().cmd_all.execute(sql::statement("INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, "
                                            "id_department)VALUES({}, {}, {}, {})",
                                            sql::date(date), sql::lit(doc), jp, dep));
    } else {
        dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock_in SET id_jur_pers={}, id_accomp_doc={}, date_in={}, id_department={} where id={}",
                                            jp, sql::lit(doc), sql::date(date), dep, sql::id(orderId)));
    }
    if (dm().stock_in.active()) refreshKeepingPosition(dm().stock_in);
    close();
}
