/*
 * Runs the window where a master records that a worker did a quantity of a request line's next
 * open operation, then lets the record be shared among brigade members. The lists are chained: the
 * chosen product opens its lines, and the chosen line opens its open operations, whose first row
 * is the one recorded. Saving runs in a fixed order: field checks, an optional excess reservation
 * through TForm48, a row lock with a fresh read, counter moves, line completion, stock write-off
 * with the record insert, and the time sheet. The window's fields (lineId, remaining, operationId,
 * extraLineId, excessQuantity, recordId) carry state from one step to the next. After a save only
 * the brigade actions stay enabled, and they are keyed by recordId.
 */
#include "shopfloor/work_record.h"

#include "data/datamodule.h"
#include "data/number_text.h"
#include "data/sql_text.h"
#include "data/statement.h"
#include "refdata/person_list.h"
#include "shopfloor/journal.h"
#include "stock/reserve.h"

namespace {

QString num(qint64 v) { return QString::number(v); }

// True only for non-empty trimmed text made entirely of ASCII digits: " 12 " passes, while "-3",
// "1.5" and "" fail.
bool digitsOnly(const QString& typed) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return false;
    // QChar::isDigit also accepts digits from other scripts, so the code-point test keeps only 0
    // to 9.
    for (const QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128)) return false;
    return true;
}

}  // namespace

TForm11::TForm11(Forms& f)
    : Form(f, QStringLiteral("Заведение новой позиции (11)")),
      products(f.dm.ADO_DB, QStringLiteral("products"),
               QStringLiteral("SELECT sum(as1.cnt-as1.done) as cnt_done, sum(as1.cnt) as sum_all, sum(as1.done) as done, id_ii, "
                              "ii.marka as ii_s_caption, m.s_identification as msm_s_caption, format('%s - %s %s'::text, "
                              "ii.marka, sum(as1.cnt-as1.done)::numeric(10,2), m.s_identification) AS s_full_caption FROM "
                              "mnf_app.app_spec as1, cmn_inventory_items.inventory_items ii, cmn_msm.msm m  where id_ii = "
                              "ii.id and m.id = ii.id_msm and as1.state=2 group by id_ii, ii.marka, m.s_identification ")),
      lines(f.dm.ADO_DB, QStringLiteral("lines"),
            QStringLiteral("SELECT as1.id_app_doc, as1.id as id_app_spec, (as1.cnt-as1.done) as cnt_done, (as1.cnt) as "
                           "sum_all, (as1.done) as done, id_ii, ii.marka as ii_s_caption, m.s_identification as "
                           "msm_s_caption, format('%s - %s %s, Заявка №%s от %s'::text, ii.marka, "
                           "(as1.cnt-as1.done)::numeric(10,2), m.s_identification, ad.id, to_char(ad.d_date, "
                           "'dd.mm.yyyy')) AS s_full_caption, as1.id_ral from mnf_app.app_doc ad, mnf_app.app_spec as1, "
                           "cmn_inventory_items.inventory_items ii, cmn_msm.msm m  where id_ii = ii.id and m.id = "
                           "ii.id_msm and as1.state=2 and  ad.id=as1.id_app_doc  and ii.id=:id_ii")),
      operations(f.dm.ADO_DB, QStringLiteral("operations"),
                 QStringLiteral("select to2.*,ot.s_caption as vid_oper, o.price, pt.id_gds from "
                                "mnf_proc_tech.tp_operation to2 left join  mnf_operation.operation o on "
                                "o.id=to2.operation_id left join mnf_operation.operation_type ot on ot.id = o.id_type "
                                "left join mnf_proc_tech.proc_tech pt on pt.id = to2.tp_id where to2.app_spec_id "
                                "=:app_spec_id and to2.cnt> to2.done order by to2.orderby")),
      remainder(f.dm.ADO_DB, QStringLiteral("remainder"),
                QStringLiteral("SELECT sum(as1.cnt-as1.done) as cnt_done FROM mnf_app.app_spec as1  where id = :app_spec_id")),
      operationsLeft(f.dm.ADO_DB, QStringLiteral("operationsLeft"),
                     QStringLiteral("select to2.*,ot.s_caption, o.price  from mnf_proc_tech.tp_operation to2 left join  "
                                    "mnf_operation.operation o on o.id=to2.operation_id left join "
                                    "mnf_operation.operation_type ot on ot.id = o.id_type where to2.app_spec_id "
                                    "=:app_spec_id and to2.cnt> to2.done order by to2.orderby")),
      materials(f.dm.ADO_DB, QStringLiteral("materials"),
                QStringLiteral("select o.*, ii.marka, ii.id as id_gds, (select ii1.massa*:kolvo1 from "
                               "cmn_inventory_items.inventory_items ii1 where ii1.id = pt.id_inventory_items)::t_money as "
                               "massa, (select ral_cons*:kolvo2 from cmn_inventory_items.inventory_items ii1 where ii1.id = "
                               "pt.id_inventory_items)::t_money as ral_cons from mnf_operation.operation o, "
                               "mnf_proc_tech.proc_tech pt, cmn_inventory_items.inventory_items ii where o.id_proc_tech = "
                               "pt.id and o.id = :o_id and ii.id = pt.id_gds")),
      issueLine(f.dm.ADO_DB, QStringLiteral("issueLine"),
                QStringLiteral("select * from stk_stocks.spec_out so where id_gds =:id_gds and id_app_spec=:id_app_spec")),
      brigade(f.dm.ADO_DB, QStringLiteral("brigade"),
              QStringLiteral("select person_temp.id ,person.s_caption as s_caption from accounts_dep.person_temp "
                             "person_temp inner join cmn_contractor.person person on person.id = person_temp.id_person "
                             "where person_temp.id_smena = :s_id")),
      divide(f.dm.ADO_DB, QStringLiteral("divide")),
      SmenaIU(f.dm.ADO_DB, QStringLiteral("SmenaIU")) {
    Tag = 1;
    // Gives the brigade list a parameter before any record exists; onClosed puts the same value
    // back.
    brigade.setParam(QStringLiteral("s_id"), qint64(-1));
}

// Read from TForm45 on each call, so a record and its time sheet row use the journal's shift as it
// stands at that moment.
int TForm11::shiftKind() const { return forms.get<TForm45>().shift; }

double TForm11::number(const QString& typed) {
    QString t = typed.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

void TForm11::prepareNew(const QDate& recordDate) {
    Tag = 1;
    Caption = QStringLiteral("Заведение новой позиции (11)");
    date = recordDate;
    workerName.clear();
    quantity.clear();
    sumText.clear();
    basePriceText.clear();
    totalPriceText.clear();
    // Defects and hours start at "0", so they pass checkFields unless the user clears them; a zero
    // recordId lets onSave run again.
    defects = QStringLiteral("0");
    hours = QStringLiteral("0");
    productChoice.reset();
    lineChoice.reset();
    operationName.clear();
    recordId = 0;
    recordLabel.clear();
    brigadeEnabled = false;
    workerEnabled = false;
}

void TForm11::onShow() {
    // With mainWorkerId back at 0, takePerson fills in the worker's name again instead of treating
    // the choice as a brigade member.
    memberId = productId = workerId = mainWorkerId = 0;
    focus = Box::Product;
    products.refresh();
    lines.close();
    operations.close();
}

void TForm11::onClosed() {
    fieldsEnabled = true;
    brigadeEnabled = false;
    brigade.close();
    operations.close();
    brigade.setParam(QStringLiteral("s_id"), qint64(-1));
}

void TForm11::onProductCloseUp() {
    lines.close();
    // With no product chosen, the lines are opened for id 0. The line choice and the operation are
    // then reset because they belonged to the previous product.
    lines.setParam(QStringLiteral("id_ii"), productChoice.value_or(0));
    lines.open();
    productId = productChoice.value_or(0);
    lineChoice.reset();
    operations.close();
    operationName.clear();
}

void TForm11::onLineCloseUp() {
    // locate moves the lines cursor onto the chosen row, so every read below comes from that row.
    // If nothing is chosen or the row is gone, only the worker is cleared.
    if (lineChoice && lines.locate(QStringLiteral("id_app_spec"), num(*lineChoice))) {
        workerEnabled = true;
        productId = lines.asInt(QStringLiteral("id_ii"));
        // The quantity box is filled with what the line still lacks; remaining (R) is kept for the
        // excess test in onSave.
        quantity = displayNumber(lines.text(QStringLiteral("cnt_done")));
        remaining = lines.asDouble(QStringLiteral("cnt_done"));
        docId = lines.asInt(QStringLiteral("id_app_doc"));
        lineId = *lineChoice;
        paintId = lines.asInt(QStringLiteral("id_ral"));
        operations.close();
        operations.setParam(QStringLiteral("app_spec_id"), lineId);
        // The operations are ordered by route order and filtered to cnt > done, so the cursor
        // opens on the operation this record is for.
        operations.open();
        if (operations.isEmpty()) {
            // Its last operation was recorded at another workstation since the list was read.
            operationId = 0;
            operationName.clear();
            lineChoice.reset();
            workerEnabled = false;
            lines.refresh();
            focus = Box::Line;
            ui().error(kLineNotInProduction);
        } else {
            operationId = operations.asInt(QStringLiteral("operation_id"));
            operationName = operations.text(QStringLiteral("vid_oper"));
            recomputePrices();
        }
    }
    // Any line choice clears the worker, so checkFields asks for one again.
    workerName.clear();
    workerId = 0;
    memberId = 0;
}

void TForm11::onChooseWorker() {
    if (!fieldsEnabled || !workerEnabled) return;
    chooseWorker();
}

bool TForm11::chooseWorker() {
    // takePerson is the callback for the row chosen in mode 11; onAddMember goes on only when this
    // returns true.
    return forms.get<TForm5>().chooseRow(11, [this](const ChosenRow& person) { return takePerson(person); });
}

bool TForm11::takePerson(const ChosenRow& person) {
    // Before a save mainWorkerId is 0, so the chosen person becomes the worker. After a save the
    // name stays, and choosing the record's own worker returns false, so that worker is never
    // added as a member.
    if (mainWorkerId == 0) workerName = person.name.trimmed();
    if (person.id == mainWorkerId) return false;
    workerId = memberId = person.id;
    return true;
}

void TForm11::onQuantityLeft() { recomputePrices(); }

void TForm11::onDefectsLeft() {
    if (defects.trimmed().isEmpty()) defects = QStringLiteral("0");
}

void TForm11::onHoursLeft() {
    if (hours.trimmed().isEmpty()) hours = QStringLiteral("0");
}

void TForm11::recomputePrices() {
    if (hours.trimmed().isEmpty()) hours = QStringLiteral("0");
    if (quantity.trimmed().isEmpty()) quantity = QStringLiteral("0");
    // The price comes from the current operations row (the first open operation), or 0 when there
    // is none.
    price = operations.active() && !operations.isEmpty() ? operations.asDouble(QStringLiteral("price")) : 0;
    basePrice = price;
    basePriceText = totalPriceText = sql::formatComputed(price);
    // Example: quantity "2,5" at price 120 gives a sum of 300. Because onSave calls this first, an
    // empty quantity reaches checkFields as "0".
    sumText = sql::formatComputed(sql::roundTo(number(quantity) * price, 4));
}

bool TForm11::checkFields() {
    // A line counts as chosen only while its operation list is open and non-empty.
    const bool lineReady = lineChoice && productChoice && operations.active() && !operations.isEmpty();
    const std::pair<bool, Box> blanks[] = {
        {!productChoice, Box::Product},
        {!lineReady, Box::Line},
        {workerName.trimmed().isEmpty(), Box::Worker},
        {quantity.trimmed().isEmpty(), Box::Quantity},
        {hours.trimmed().isEmpty(), Box::Hours},
        {defects.trimmed().isEmpty(), Box::Defects},
    };
    // The first blank box, in the order of the array, gets the focus and the single message.
    for (const auto& [blank, box] : blanks) {
        if (!blank) continue;
        focus = box;
        ui().error(kAllFieldsRequired);
        return false;
    }
    // The quantity, defects and hours go into the statements unquoted.
    focus = Box::Quantity;
    // The focus is set before the check, so a refusal inside requireNumber also leaves the user on
    // the quantity.
    if (!requireNumber(quantity.trimmed(), QStringLiteral("Кол-во"))) return false;
    // Catches "0", including the "0" that recomputePrices put into an empty box.
    if (number(quantity) <= 0) {
        ui().error(QStringLiteral("В поле \"Кол-во\" должно быть число больше 0, а введено \"%1\".").arg(quantity.trimmed()));
        return false;
    }
    const std::pair<const QString*, Box> integers[] = {{&hours, Box::Hours}, {&defects, Box::Defects}};
    for (const auto& [text, box] : integers) {
        const QString caption = box == Box::Hours ? QStringLiteral("Время") : QStringLiteral("Брак");
        // Both are whole-number columns: nine digits always fit.
        if (digitsOnly(*text) && text->trimmed().size() <= 9) continue;
        focus = box;
        ui().error(digitsOnly(*text)
                       ? QStringLiteral("Число в поле \"%1\" слишком велико: \"%2\".").arg(caption, text->trimmed())
                       : QStringLiteral("В поле \"%1\" должно быть целое число, а введено \"%2\".").arg(caption, text->trimmed()));
        return false;
    }
    focus = Box::None;
    return true;
}

void TForm11::onSave() {
    if (recordId != 0 || !fieldsEnabled) return;  // "Запись" works once
    recomputePrices();
    if (!checkFields()) return;
    const double q = number(quantity);
    // Example: with R = 10 and q = 12, the excess is true and 2 extra pieces go to reserveExcess.
    const bool excess = q > remaining;
    if (excess) {
        // lines holds the chosen product's lines in production, so two or more rows mean another
        // line is still open.
        if (lines.recordCount() >= 2) {
            focus = Box::Quantity;
            ui().error(kExcessWithOpenLines);
            return;
        }
        if (!ui().ask(kExcessQuestion, QStringLiteral("Внимание"), Icon::Question)) {
            focus = Box::Quantity;
            return;
        }
        // These are zeroed so that only what TForm48 hands back counts. A zero result stops the
        // save before any lock or write.
        extraLineId = 0;
        excessQuantity = 0;
        if (reserveExcess(q - remaining) == 0) {
            focus = Box::Quantity;
            return;
        }
    }
    // From here on one step: the counters, the completion, the write-offs, the record and the time
    // sheet land together or not at all.
    double lineStep = 0;
    // A refusal here also comes before any counter, stock or record write.
    if (!lockLine(excess, q, lineStep)) return;
    moveCounters(excess, q, lineStep);
    completeLine(excess);
    insertRecord(q, excess);
    updateTimeSheet();
    brigade.close();
    // The brigade list is reopened on the new record, so members attach to it. Turning
    // fieldsEnabled off blocks a second save and any change of worker.
    brigade.setParam(QStringLiteral("s_id"), recordId);
    brigade.open();
    brigadeEnabled = true;
    fieldsEnabled = false;
    focus = Box::None;
}

// Another workstation may have recorded work on the same line since it was chosen: the line and
// the worker are locked, and what the save relies on is read again.
bool TForm11::lockLine(bool excess, double q, double& lineStep) {
    // The row lock keeps other saves away from the line until this save ends. cnt_done and state
    // are read again under it.
    DataSet& line = dm().control(sql::statement(
        "select as1.cnt-as1.done as cnt_done, as1.state from mnf_app.app_spec as1 where as1.id={} for update", sql::id(lineId)));
    // State 2 is what the product and line lists take as in production.
    const bool inProduction = !line.isEmpty() && line.asInt(QStringLiteral("state")) == 2;
    const double fresh = line.asDouble(QStringLiteral("cnt_done"));
    dm().Control.close();
    if (!inProduction) {
        focus = Box::Line;
        ui().error(kLineNotInProduction);
        return false;
    }
    // Time sheet rows of one worker are written by one save at a time (no key update: the work
    // records' own references to the worker stay free).
    dm().lock(sql::statement("select id from cmn_contractor.person where id={} for no key update", sql::id(workerId)));
    // The operations are read again under the lock, and their first row must still be the
    // operation the window shows.
    operations.refresh();
    const bool sameOperation = !operations.isEmpty() && operations.asInt(QStringLiteral("operation_id")) == operationId;
    // An excess was issued for what remained when the master pressed "Запись": once another master
    // has recorded on the line meanwhile, the extra pieces no longer add up and the save is refused
    // like any other change.
    if (!sameOperation || (!excess && q > fresh) || (excess && fresh != remaining)) {
        // The window takes the fresh remainder, operation and prices, so a second press works on
        // current data.
        remaining = fresh;
        operationId = operations.isEmpty() ? 0 : operations.asInt(QStringLiteral("operation_id"));
        operationName = operations.text(QStringLiteral("vid_oper"));
        recomputePrices();
        focus = Box::Quantity;
        ui().error(QStringLiteral("Строку заявки изменили на другом рабочем месте: осталось %1, операция «%2». "
                                  "Проверьте данные и нажмите «Запись» ещё раз.")
                       .arg(sql::formatComputed(fresh), operationName.trimmed()));
        return false;
    }
    // An excess gives the line what it still lacked when the save went through.
    lineStep = excess ? std::max(fresh, 0.0) : q;
    remaining = fresh;
    return true;
}

// The excess issue of the reserve window TForm48 (mode 11) and the issue window TForm72 (mode 48),
// which hand the extra line E and the quantity X back here.
int TForm11::reserveExcess(double excess) {
    // This window is passed as the receiver that gets E and X; the int result is tested only
    // against 0.
    return forms.get<TForm48>().reserveExcess(lineId, productId, excess, *this);
}

void TForm11::moveCounters(bool excess, double q, double lineStep) {
    // The route and operation ids come from L's current operation and are also used for E's work
    // order row.
    const sql::Value tp = sql::id(operations.asInt(QStringLiteral("tp_id")));
    const sql::Value op = sql::id(operations.asInt(QStringLiteral("operation_id")));
    auto add = [&](qint64 line, double amount) {
        const sql::Value step = dm().computed(amount);
        // Each line gets the same step on its own done and on its work order row for this
        // operation.
        dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec SET done=done+{} WHERE id={}", step, sql::id(line)));
        dm().cmd_all.execute(sql::statement("UPDATE mnf_proc_tech.tp_operation SET done=done+{} WHERE app_spec_id={} and tp_id={} and operation_id={}",
                                            step, sql::id(line), tp, op));
    };
    if (excess) {
        // Example: q = 12, X = 2 puts 2 on E and 10 on L.
        add(extraLineId, excessQuantity);
        add(lineId, lineStep);
    } else {
        add(lineId, q);
    }
}

// The line's done counts the pieces through the operation in progress: after the last piece of an
// operation it starts again from 0, and after the last operation the line is ready.
void TForm11::completeLine(bool excess) {
    remainder.close();
    remainder.setParam(QStringLiteral("app_spec_id"), lineId);
    remainder.open();
    // Example: cnt 10, done 6, a step of 4 gives 0, so the operation is finished. Any positive
    // remainder leaves the line as it is.
    const bool operationDone = remainder.asDouble(QStringLiteral("cnt_done")) <= 0;
    remainder.close();
    if (!operationDone) return;
    operationsLeft.close();
    operationsLeft.setParam(QStringLiteral("app_spec_id"), lineId);
    operationsLeft.open();
    // The work order row just moved no longer passes cnt > done, so an empty list means no
    // operation is left.
    const bool last = operationsLeft.isEmpty();
    operationsLeft.close();
    QList<qint64> affected{lineId};
    if (excess) affected << extraLineId;
    // E follows L's outcome and does not check its own remainder: state 3 takes the line off the
    // production lists, and done = 0 starts the next operation's count.
    for (qint64 line : affected)
        dm().cmd_all.execute(last ? sql::statement("UPDATE mnf_app.app_spec SET state=3 WHERE id={}", sql::id(line))
                                  : sql::statement("UPDATE mnf_app.app_spec SET done=0 WHERE id={}", sql::id(line)));
}

qint64 TForm11::issueStore(qint64 item, qint64 line) {
    issueLine.close();
    issueLine.setParam(QStringLiteral("id_gds"), item);
    issueLine.setParam(QStringLiteral("id_app_spec"), line);
    issueLine.open();
    // The store of the request line's issue row for the item, or 0 when the item has no issue row.
    const qint64 store = issueLine.isEmpty() ? 0 : issueLine.asInt(QStringLiteral("id_stock"));
    issueLine.close();
    return store;
}

void TForm11::writeOff(bool excess, double q) {
    const qint64 blankStore = issueStore(blankId, lineId);
    const qint64 paintStore = issueStore(paintId, lineId);
    // The blank is written off only by an operation whose orderby is 1, and the paint only by the
    // operation named ПОКРАСКА.
    const bool blank = materials.asInt(QStringLiteral("orderby")) == 1;
    const bool painting = operationName.trimmed().toUpper() == QStringLiteral("ПОКРАСКА");
    // The extra pieces of an excess were issued on a line of their own, perhaps from other stores:
    // there their share is written off, so that no store loses what another one reserved.
    auto extraStore = [&](qint64 item, qint64 store) {
        // With an excess, E's issue row chooses the store for the extra share. When E has no issue
        // row, L's store is used.
        const qint64 other = excess ? issueStore(item, extraLineId) : 0;
        return other != 0 ? other : store;
    };
    const qint64 extraBlankStore = blank ? extraStore(blankId, blankStore) : blankStore;
    const qint64 extraPaintStore = painting ? extraStore(paintId, paintStore) : paintStore;
    const bool splitBlank = extraBlankStore != blankStore, splitPaint = extraPaintStore != paintStore;
    // The rows are taken in the order of their ids, as every command that holds several stock rows
    // takes them.
    if (splitBlank || splitPaint) {
        dm().lock(sql::statement("select id from stk_stocks.stock where (id_ii={} and id_stock in ({}, {})) or (id_ii={} "
                                 "and id_stock in ({}, {})) order by id for update",
                                 sql::id(blankId), sql::id(blank ? blankStore : 0), sql::id(blank ? extraBlankStore : 0),
                                 sql::id(paintId), sql::id(painting ? paintStore : 0), sql::id(painting ? extraPaintStore : 0)));
    } else if (blank && painting) {
        dm().lock(sql::statement("select id from stk_stocks.stock where (id_ii={} and id_stock={}) or (id_ii={} and "
                                 "id_stock={}) order by id for update",
                                 sql::id(blankId), sql::id(blankStore), sql::id(paintId), sql::id(paintStore)));
    }
    // What `pieces` of the product take of the blank and of the paint, as the materials query counts it.
    auto amounts = [&](double pieces) {
        // materials keeps the operation id set in insertRecord; only the piece count changes.
        materials.close();
        materials.setParam(QStringLiteral("kolvo1"), pieces);
        materials.setParam(QStringLiteral("kolvo2"), pieces);
        materials.open();
        return std::pair{materials.text(QStringLiteral("massa")), materials.text(QStringLiteral("ral_cons"))};
    };
    auto take = [&](qint64 item, qint64 store, const QString& amount) {
        const sql::Value v = dm().decimal(amount);
        // Reserve and count drop by the same amount, so the consumed material leaves both the
        // reservation and the stock.
        dm().cmd_all.execute(sql::statement("UPDATE stk_stocks.stock SET reserve=reserve-{}, count=count-{} WHERE id_ii={} AND id_stock={}",
                                            v, v, sql::id(item), sql::id(store)));
    };
    // Read before amounts reopens materials, so these are the amounts for all q pieces.
    const auto [massa, paint] = std::pair{materials.text(QStringLiteral("massa")), materials.text(QStringLiteral("ral_cons"))};
    if (splitBlank || splitPaint) {
        // Example: q = 12, X = 2 takes 10 pieces' worth from L's store and 2 from E's. An item
        // that is not split is still taken whole from L's store.
        const auto [ownMassa, ownPaint] = amounts(q - excessQuantity);
        const auto [extraMassa, extraPaint] = amounts(excessQuantity);
        if (blank) {
            take(blankId, blankStore, splitBlank ? ownMassa : massa);
            if (splitBlank) take(blankId, extraBlankStore, extraMassa);
        }
        if (painting) {
            take(paintId, paintStore, splitPaint ? ownPaint : paint);
            if (splitPaint) take(paintId, extraPaintStore, extraPaint);
        }
        // Reopens materials at q, as it was when writeOff began.
        amounts(q);
        return;
    }
    if (blank) take(blankId, blankStore, massa);
    if (painting) take(paintId, paintStore, paint);
}

void TForm11::insertRecord(double q, bool excess) {
    // The price is written with a point whatever the database delimiter.
    const sql::Value priceText = sql::computed(sql::roundTo(price, 4), QStringLiteral("."));
    materials.close();
    materials.setParam(QStringLiteral("o_id"), operationId);
    materials.setParam(QStringLiteral("kolvo1"), q);
    materials.setParam(QStringLiteral("kolvo2"), q);
    materials.open();
    // blankId must be read before writeOff, which looks up the blank's issue row.
    blankId = materials.asInt(QStringLiteral("id_gds"));
    // From here on, takePerson treats every choice as a brigade member.
    mainWorkerId = workerId;
    writeOff(excess, q);
    materials.close();

    // Defects and hours go in through sql::whole after checkFields has limited them to nine
    // digits. returning id fills SmenaIU.
    dm().send(QStringLiteral("SmenaIU"),
              sql::statement("insert into accounts_dep.SMENA(w_id, i_id, o_id, cena, kol_vo, brak, data, smena, color, time, "
                             "vvod,ok, prize, id_doc, id_doc_item, f_gds_qty_use, id_gds_use, id_cons_use) values("
                             "{}, {}, {}, {},{}, {}, to_date({}, 'DD.MM.YYYY HH24:MI:SS'), {}, 0, {}, now(), 'no', 0, {}, {}, 0, {}, 0) returning id",
                             sql::id(workerId), sql::id(productId), sql::id(operationId), priceText,
                             dm().decimal(quantity.trimmed()), sql::whole(defects), sql::date(date), sql::id(shiftKind()),
                             sql::whole(hours), sql::id(docId), sql::id(lineId), sql::id(blankId)),
              true, &SmenaIU);
    // A non-zero recordId makes onSave return at once and is the key of the brigade rows.
    recordId = SmenaIU.asInt(QStringLiteral("id"));
    SmenaIU.close();

    // The journal's list of the kind, when it shows one, is read again and put on the new record.
    DataSet& journal = dm().smena(shiftKind());
    if (journal.active()) {
        journal.refresh();
        journal.locate(QStringLiteral("id"), num(recordId));
    }
    recordLabel = num(recordId);
}

// The worker's cell of the day holds the day's total hours of that shift kind. Rows of the
// extra-pay kinds (7777, 7778) belong to the pay sheets and are left alone.
void TForm11::updateTimeSheet() {
    // The day of the date picks the column: the 17th of a month writes d17.
    const sql::Value w = sql::id(workerId), k = sql::id(shiftKind()), month = sql::id(date.month()),
                     year = sql::id(date.year()), day = sql::id(date.day());
    // The count-then-insert below relies on the worker lock taken in lockLine, so two saves cannot
    // both insert a row for the same month.
    DataSet& rows = dm().control(sql::statement(
        "select count(w_id) as cnt from accounts_dep.h_tabel where w_id={} and smena={} and month={} and year={} and i_type=0", w, k,
        month, year));
    const qint64 cnt = rows.asInt(QStringLiteral("cnt"));
    dm().Control.close();
    // The sum includes the record just inserted in the same step, so the cell holds the day's full
    // total, not just the new hours.
    DataSet& hoursOfDay = dm().control(sql::statement(
        "select sum(time) as tim from accounts_dep.smena where w_id={} and smena={} and data=to_date({}, 'DD.MM.YYYY') group by w_id, smena, data",
        w, k, sql::date(date)));
    // With no rows the total is 0; the sum is read as a whole number, like the hours column.
    const qint64 tim = hoursOfDay.isEmpty() ? 0 : hoursOfDay.asInt(QStringLiteral("tim"));
    dm().Control.close();
    // An existing row gets its day cell overwritten. Otherwise a new row is created holding only
    // that day.
    if (cnt != 0) {
        dm().H_Tabel_ins.execute(sql::statement(
            "update accounts_dep.h_tabel set d{}={} where w_id={} and smena={} and month={} and year={} and i_type=0", day,
            sql::id(tim), w, k, month, year));
    } else {
        dm().H_Tabel_ins.execute(sql::statement("insert into accounts_dep.h_tabel(smena, w_id, month, year, d{}) values({}, {}, {}, {}, {})",
                                                day, k, w, month, year, sql::id(tim)));
    }
}

void TForm11::onAddMember() {
    // Members exist only for a saved record; chooseWorker fails when the record's own worker is
    // chosen.
    if (!brigadeEnabled) return;
    if (!chooseWorker()) return;
    try {
        dm().cmd_all.execute(sql::statement("insert into accounts_dep.person_temp(id_smena, id_person) values({},{})",
                                            sql::id(recordId), sql::id(memberId)));
    } catch (const DbError& e) {
        if (e.connectionLost) throw;  // not a refusal of the member: the lost-connection path
        ui().error(kCannotSave);  // the failed insert is rolled back with its step
        return;
    }
    brigade.refresh();
}

void TForm11::onRemoveMember() {
    if (!brigadeEnabled || !brigade.active() || brigade.isEmpty()) return;
    // The list's position is kept across the refresh, so the cursor stays near the removed row.
    const RecordPosition position(brigade);
    dm().send(QStringLiteral("SmenaIU"),
              sql::statement("delete from accounts_dep.person_temp where id={}", sql::id(brigade.asInt(QStringLiteral("id")))), false);
    brigade.refresh();
    position.restore(brigade);
}

void TForm11::onDivide() {
    if (!brigadeEnabled) return;
    // The server function divides the record among the brigade rows stored for it.
    try {
        dm().send(QStringLiteral("divide"), sql::statement("select accounts_dep.divide_between_person({})", sql::id(recordId)), true,
                  &divide);
    } catch (const DbError& e) {
        // The window closes whether or not the division succeeds. Only a lost connection leaves
        // through the exception.
        divide.close();
        if (e.connectionLost) throw;
        ui().error(kCannotSave);
        close();
        return;
    }
    divide.close();
    close();
}

void TForm11::onExit() {
    // The window closes even when the brigade rows cannot be removed (a lost connection must not
    // keep it open); rows left behind are read by nothing but this record's division.
    try {
        // The brigade rows of this record are removed on exit.
        dm().DelSmena.execute(sql::statement("delete from accounts_dep.person_temp where id_smena = {}", sql::id(recordId)));
    } catch (const DbError& e) {
        forms.report(e);
    }
    close();
}
