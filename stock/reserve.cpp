/*
 * Implements the reserve routine of window 48. It reads one request line, either from the shared
 * current-production lines (normal mode) or from this window's own one-line `app_spec` (excess
 * mode), and sets its material and paint need against free stock. What is short becomes a request.
 * That is a production sub-request when the material type is non-zero and a purchase line
 * otherwise, and the paint shortfall becomes a purchase line. What is free goes to the issue
 * window TForm72. After a request, the shared lines are read again keeping position, and so is the
 * production list handed in by `showForProduction`; `production_` is set only while that modal
 * window is open.
 */
#include "stock/reserve.h"

#include "data/datamodule.h"
#include "data/number_text.h"
#include "data/scope_exit.h"
#include "data/sql_text.h"
#include "stock/excess_issue.h"
#include "stock/issue.h"

namespace {

// The app_spec text of current production without the state columns, for one line.
QString oneLineQuery(const QString& shared) {
    // Both replacements match exact text, so a shared query written differently is left unchanged
    // by the step that does not match; without the second one the data set would not be limited to
    // `:id_app_spec`.
    QString text = shared;
    text.replace(QStringLiteral(", as1.state, case when as1.state=0 then 'Оформление' when as1.state=1 then 'Склад' when "
                                "as1.state=2 then 'Пр-во' when as1.state=3 then 'Готово' when as1.state=4 then 'Отгрузка' "
                                "when as1.state=5 then 'Отгружено' else '' end as s_state"),
                 QString());
    text.replace(QStringLiteral(" order by as1.accept"), QStringLiteral(" and as1.id=:id_app_spec order by as1.accept"));
    return text;
}
}  // namespace

// The one-line query is derived from the shared query's text once, here, so later changes to
// `dm.app_spec`'s text are not seen by this window's `app_spec`.
TForm48::TForm48(Forms& f)
    : Form(f, QStringLiteral("Резерв ТМЦ (48)")),
      app_spec(f.dm.ADO_DB, QStringLiteral("app_spec"), oneLineQuery(f.dm.app_spec.sql())),
      app_doc(f.dm.ADO_DB, QStringLiteral("app_doc"),
              QStringLiteral("select * from mnf_app.app_doc ad where ad.id_app_spec =:id_app_spec")),
      proc_tech(f.dm.ADO_DB, QStringLiteral("proc_tech"), kItemRoutingsQuery),
      gds_needed(f.dm.ADO_DB, QStringLiteral("gds_needed"),
                 QStringLiteral("select pt.*, ii.massa from mnf_proc_tech.proc_tech pt, cmn_inventory_items.inventory_items "
                                "ii where pt.id_inventory_items = :id_ii and ii.id = pt.id_inventory_items")),
      cost_price(f.dm.ADO_DB, QStringLiteral("cost_price"),
                 QStringLiteral("select ii.cost_price from cmn_inventory_items.inventory_items ii where ii.id=:id_ii")),
      purchase_spec(f.dm.ADO_DB, QStringLiteral("purchase_spec"),
                    QStringLiteral("select ps.* from stk_purchase.purchase_spec ps where ps.id_app_spec =:id_app_spec")),
      purchase_doc(f.dm.ADO_DB, QStringLiteral("purchase_doc"),
                   QStringLiteral("select pd.* from stk_purchase.purchase_doc pd, stk_purchase.purchase_spec ps where "
                                  "ps.id_gds = :id_ii and ps.id_purchase_doc =pd.id and pd.state=0 and is_ai=1")),
      insert_purch_doc(f.dm.ADO_DB, QStringLiteral("insert_purch_doc")) {}

DataSet& TForm48::lines() const { return dm().app_spec; }

QString TForm48::product() const {
    // Empty while the shared lines are closed or have no rows, so the top boxes never read a
    // missing field.
    return lines().active() && !lines().isEmpty() ? lines().text(QStringLiteral("ii_s_caption")).trimmed() : QString();
}

QString TForm48::material() const {
    return lines().active() && !lines().isEmpty() ? lines().text(QStringLiteral("gds_s_caption")).trimmed() : QString();
}

// Four decimals decide what counts as short: a need of 10.00004 against 10 free leaves 0.00004,
// which rounds to 0 (not short), while 10.00006 leaves 0.0001 (short).
double TForm48::roundShort(double value) { return sql::roundTo(value, 4); }

void TForm48::showForProduction(qint64 product, int state, DataSet* production) {
    // The shared lines come back to whoever read them before, closed.
    const BorrowedDataSet borrowed(lines());
    DataSet& ds = *borrowed;
    // Closed first so the new parameters and filter apply on the following open.
    ds.close();
    ds.setParam(QStringLiteral("ii_id1"), product);
    ds.setParam(QStringLiteral("ii_id2"), product);
    // Only lines with an open quantity above 0 in the row's state are shown.
    ds.setFilter(QStringLiteral("cnt_done>0 and state=") + QString::number(state));
    ds.setFiltered(true);
    ds.open();
    Tag = 46;
    production_ = production;
    // Declared after `borrowed`, so it runs first: `production_` is cleared and the set closed
    // before the borrow is handed back, whether `showModal` returns or throws.
    const ScopeExit done([this, &ds] {
        production_ = nullptr;
        ds.close();
    });
    ui().showModal(*this);
}

void TForm48::onReserve() { reserve(false); }

int TForm48::reserveExcess(qint64 line, qint64 product, double excess, ExcessIssue& issued) {
    // The previous mode is restored, and the one-line set closed, on every way out of this method.
    const int previousMode = Tag;
    Tag = 11;
    const ScopeExit restore([this, previousMode] {
        app_spec.close();
        Tag = previousMode;
    });
    app_spec.close();
    app_spec.setParam(QStringLiteral("id_app_spec"), line);
    // The shared query's product parameters are needed too, because the one-line text still
    // filters on them.
    app_spec.setParam(QStringLiteral("ii_id1"), product);
    app_spec.setParam(QStringLiteral("ii_id2"), product);
    app_spec.open();
    Issued made;
    const int result = reserve(true, excess, made);
    // On 0 the caller's `issued` is left as it was.
    if (result != 0) {
        issued.extraLineId = made.extraLineId;
        issued.excessQuantity = made.quantity;
    }
    return result;
}

// Values are copied out because the list they come from may be read again, and moved to other
// rows, once a request is made; a null `d_mnf` or `d_out` becomes an empty string.
TForm48::Line TForm48::read(const DataSet& ds) const {
    Line l;
    l.id = ds.asInt(QStringLiteral("id"));
    l.doc = ds.asInt(QStringLiteral("id_app_doc"));
    l.product = ds.asInt(QStringLiteral("id_ii"));
    l.material = ds.asInt(QStringLiteral("id_gds"));
    l.paint = ds.asInt(QStringLiteral("id_ral"));
    l.person = ds.asInt(QStringLiteral("id_person"));
    l.customer = ds.asInt(QStringLiteral("id_jur_person"));
    l.materialType = int(ds.asInt(QStringLiteral("id_type_gds")));
    l.accepted = ds.asBool(QStringLiteral("accept"));
    l.price = ds.text(QStringLiteral("price"));
    l.costPrice = ds.text(QStringLiteral("cost_price"));
    l.openQuantity = ds.text(QStringLiteral("cnt_done"));
    const QDate mnf = ds.asDate(QStringLiteral("d_mnf")), out = ds.asDate(QStringLiteral("d_out"));
    l.mnf = mnf.isValid() ? sql::dateText(mnf) : QString();
    l.out = out.isValid() ? sql::dateText(out) : QString();
    l.gdsNeed = ds.asDouble(QStringLiteral("gds_need"));
    l.ralNeed = ds.asDouble(QStringLiteral("ral_need"));
    l.stkGds = ds.asDouble(QStringLiteral("stk_gds"));
    l.stkRal = ds.asDouble(QStringLiteral("stk_ral"));
    l.massa = ds.asDouble(QStringLiteral("massa_1gds"));
    l.ralCons = ds.asDouble(QStringLiteral("ral_cons"));
    return l;
}

int TForm48::reserve(bool excess, double excessQuantity) {
    Issued issued;
    return reserve(excess, excessQuantity, issued);
}

int TForm48::reserve(bool excess, double excessQuantity, Issued& issued) {
    DataSet& ds = excess ? app_spec : lines();
    // No row to work on: 0, so the excess caller stops its save.
    if (!ds.active() || ds.isEmpty()) return 0;
    const Line l = read(ds);
    // Only normal mode refuses an accepted line, and it returns 1, so the refusal is not reported
    // as a stop.
    if (!excess && l.accepted) {
        ui().error(kAlreadyInWork);
        return 1;
    }
    // Excess mode counts only the extra pieces: with `massa` 2.5 and 4 pieces the material need is
    // 10, and with `ral_cons` 0.1 the paint need is 0.4.
    const double materialNeed = excess ? l.massa * excessQuantity : l.gdsNeed;
    const double paintNeed = excess ? l.ralCons * excessQuantity : l.ralNeed;
    const double materialShort = shortfall(materialNeed, l.stkGds), paintShort = shortfall(paintNeed, l.stkRal);
    // Some material is free: checks, then questions, then the issue window. With none free, excess
    // mode refuses and normal mode makes the material request without asking.
    if (l.stkGds > 0) {
        if (materialNeed == 0) {
            ui().error(QStringLiteral("Потребность ТМЦ не может быть 0"));
            return 0;
        }
        // A zero paint need is an error only when the line has a paint.
        if (paintNeed == 0 && l.paint != 0) {
            ui().error(QStringLiteral("Потребность краски не может быть 0"));
            return 0;
        }
        // Answering No to the material question still goes on to the paint check and the issue
        // window.
        if (materialShort > 0) {
            if (excess) {
                ui().error(QStringLiteral("Заготовок на складе недостаточно!"));
                return 0;
            }
            if (ui().ask(QStringLiteral("Заготовок на складе недостаточно. Создать заявку?"), QStringLiteral("Запрос"),
                         Icon::Question))
                materialRequest(l, materialShort);
        }
        if (paintShort > 0) {
            if (excess) {
                ui().error(QStringLiteral("Краски на складе недостаточно!"));
                return 0;
            }
            // A Yes ends the routine with the paint request's result; for a positive shortfall
            // that is 0, so no issue window opens.
            if (ui().ask(QStringLiteral("Краски на складе недостаточно. Создать заявку?"), QStringLiteral("Запрос"),
                         Icon::Question))
                return paintRequest(l, paintShort);
        }
        issued = showIssue(l, excess, excessQuantity, materialNeed);
        // 1 only when the issue window reports a release; a window closed without saving gives 0.
        return issued.done ? 1 : 0;
    }
    if (excess) {
        ui().error(QStringLiteral("Заготовок на складе недостаточно!"));
        return 0;
    }
    materialRequest(l, materialShort);
    // This uses the unrounded need against the free material, not `materialShort`; `paintRequest`
    // then returns 1 at once when the paint is not short.
    if (l.gdsNeed > l.stkGds) return paintRequest(l, paintShort);
    return 1;
}

// Two workstations making a request for the same line: the second waits here and then finds the
// first one's request.
bool TForm48::lockLine(const Line& l) {
    DataSet& row = dm().control(sql::statement("select as1.id from mnf_app.app_spec as1 where as1.id={} for update", sql::id(l.id)));
    const bool found = !row.isEmpty();
    // The found flag comes from the row before the control set is closed again.
    dm().Control.close();
    return found;
}

int TForm48::materialRequest(const Line& l, double shortage) {
    // Nothing short: no lock and no request, reported as 1.
    if (shortage <= 0) return 1;
    lockLine(l);
    const sql::Value shortText = dm().computed(shortage);
    // A non-zero material type is made in-house and gets a production sub-request; zero goes to a
    // purchase line for the material itself.
    if (l.materialType != 0) {
        // Closes the four lookup sets on every return from this branch.
        struct CloseAtEnd {
            TForm48& f;
            ~CloseAtEnd() {
                f.app_doc.close();
                f.proc_tech.close();
                f.gds_needed.close();
                f.cost_price.close();
            }
        } closeAtEnd{*this};
        app_doc.close();
        app_doc.setParam(QStringLiteral("id_app_spec"), l.id);
        app_doc.open();
        // A sub-request already made for this line stops here with 0; the row lock above makes a
        // second workstation see the first one's row.
        if (!app_doc.isEmpty()) {
            ui().error(QStringLiteral("Заявка на производство заготовок уже создана"));
            return 0;
        }
        proc_tech.close();
        proc_tech.setParam(QStringLiteral("id_ii"), l.material);
        proc_tech.open();
        if (proc_tech.isEmpty()) {
            ui().error(QStringLiteral("Нет ТП для производства заготовок"));
            // A material without a routing is reported but returns 1.
            return 1;
        }
        gds_needed.close();
        gds_needed.setParam(QStringLiteral("id_ii"), l.material);
        gds_needed.open();
        // The blank material of the first routing row of the material.
        const sql::Value blankMaterial = sql::id(gds_needed.asInt(QStringLiteral("id_gds")));
        cost_price.close();
        cost_price.setParam(QStringLiteral("id_ii"), l.material);
        cost_price.open();
        const sql::Value blankCost = dm().decimal(cost_price.text(QStringLiteral("cost_price")));
        dm().cmd_all.execute(sql::statement("INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out, id_app_doc, "
                                            "id_app_spec)VALUES({}, {}, {}, {},{},{})",
                                            sql::id(l.customer), sql::id(l.person), sql::lit(l.mnf), sql::lit(l.out), sql::id(l.doc),
                                            sql::id(l.id)));
        // Read again with the same parameter: the check above found no row, so the one row now is
        // the new request.
        app_doc.close();
        app_doc.open();
        const sql::Value request = sql::id(app_doc.asInt(QStringLiteral("id")));
        // The sub-request's line asks for the shortfall of the material, with no paint, the
        // original line's price and the blank's cost price.
        dm().cmd_all.execute(sql::statement("INSERT INTO mnf_app.app_spec(id_ii, cnt, id_app_doc, id_ral, id_gds, price, "
                                            "cost_price, master_id)VALUES({}, {}, {}, 0,{}, {}, {},-1)",
                                            sql::id(l.material), shortText, request, blankMaterial, dm().decimal(l.price), blankCost));
        // The original line moves to state 1, so state-0 lists no longer show it.
        dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec SET state=1 WHERE id={}", sql::id(l.id)));
        refreshProduction();
        if (lines().active()) refreshKeepingPosition(lines());
        ui().message(QStringLiteral("Создана заявка на производство заготовок"), QStringLiteral("Сообщение"),
                     Icon::Information);
        return 1;
    }
    // Purchase branch: an existing purchase line for this line returns 0 and leaves the state
    // unchanged.
    if (!addPurchaseLine(l, l.material, shortText, QStringLiteral("Заявка на закупку МТР уже создана"))) return 0;
    dm().cmd_all.execute(sql::statement("UPDATE mnf_app.app_spec SET state=1 WHERE id={}", sql::id(l.id)));
    if (lines().active()) refreshKeepingPosition(lines());
    refreshProduction();
    ui().message(QStringLiteral("Создана заявка на закупку МТР"), QStringLiteral("Сообщение"), Icon::Information);
    return 1;
}

int TForm48::paintRequest(const Line& l, double shortage) {
    // Nothing short: 1 and nothing written.
    if (shortage <= 0) return 1;
    lockLine(l);
    if (!addPurchaseLine(l, l.paint, dm().computed(shortage), QStringLiteral("Заявка на закупку краски уже создана")))
        return 0;
    refreshProduction();
    ui().message(QStringLiteral("Создана заявка на закупку краски"), QStringLiteral("Сообщение"), Icon::Information);
    // 0 even on success; the line's state is left as it was.
    return 0;
}

// A purchase line of `item` for the line's shortfall, unless the line has one already (then the
// message `made` and false).
bool TForm48::addPurchaseLine(const Line& l, qint64 item, const sql::Value& shortText, const QString& made) {
    // The check is by line only, not by item, so any purchase line already made for the line, of
    // material or paint, blocks a new one.
    purchase_spec.close();
    purchase_spec.setParam(QStringLiteral("id_app_spec"), l.id);
    purchase_spec.open();
    const bool exists = !purchase_spec.isEmpty();
    purchase_spec.close();
    if (exists) {
        ui().error(made);
        return false;
    }
    const qint64 document = purchaseDocument(l, item);
    // The ordered and the needed quantity are both the shortfall.
    dm().cmd_all.execute(sql::statement("INSERT INTO stk_purchase.purchase_spec(id_gds, cnt, id_purchase_doc, cnt_need, "
                                        "id_app_spec)VALUES({}, {}, {}, {},{})",
                                        sql::id(item), shortText, sql::id(document), shortText, sql::id(l.id)));
    return true;
}

// An open purchase request that the system made and that already holds the item, or a new one.
qint64 TForm48::purchaseDocument(const Line& l, qint64 item) {
    // The first open (`state=0`) system-made (`is_ai=1`) purchase request that already holds the
    // item is reused.
    purchase_doc.close();
    purchase_doc.setParam(QStringLiteral("id_ii"), item);
    purchase_doc.open();
    const qint64 open = purchase_doc.isEmpty() ? 0 : purchase_doc.asInt(QStringLiteral("id"));
    purchase_doc.close();
    // An id of 0 means none was found, so a new request is made on the server for the line's
    // person and production date.
    if (open) return open;
    dm().send(QStringLiteral("insert_purch_doc"),
              sql::statement("select stk_purchase.ins_purch_doc({}, {})", sql::id(l.person), sql::lit(l.mnf)), true,
              &insert_purch_doc);
    const qint64 made = insert_purch_doc.asInt(QStringLiteral("ins_purch_doc"));
    insert_purch_doc.close();
    return made;
}

// The issue window for the line: in excess mode the excess pieces from this window's own one-line
// list, the quantity fixed; otherwise the open quantity of the shared lines' current row.
Issued TForm48::showIssue(const Line& l, bool excess, double quantity, double materialNeed) {
    IssueLine line;
    // Mode 48 tells the issue window it serves an excess; 0 is the normal release.
    line.mode = excess ? 48 : 0;
    line.lines = excess ? &app_spec : &lines();
    line.request = l.doc;
    line.material = l.material;
    line.paint = l.paint;
    // In excess mode the quantity is the fixed excess and cannot be edited; otherwise it starts at
    // the line's open quantity and the user may lower it.
    line.quantity = excess ? sql::formatComputed(quantity) : displayNumber(l.openQuantity);
    line.quantityEditable = !excess;
    line.need = materialNeed;
    return forms.get<TForm72>().issueFor(line);
}

void TForm48::refreshProduction() {
    // Only while `showForProduction` holds a production list, and only when that list is open.
    if (production_ && production_->active()) refreshKeepingPosition(*production_);
}
