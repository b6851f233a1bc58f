/*
 * Checks the plant's books against its documents from inside the database. kBooks defines a temp
 * view that, per warehouse, item and colour, computes what receipts, work-record write-offs, issue
 * lines and shipment lines explain of count and reserve. kOpen stores the gap between that and the
 * real stock as the opening balance. Each query in kChecks then returns one formatted line per
 * disagreement. The temp objects live on this one connection, and the rows that transferred() and
 * excessSaved() add feed the view and the first check.
 */
#include "ledger.h"

namespace {

// Per warehouse, item and colour: what the stock rows hold, and what the documents explain of the
// count and of the reserve. A work record's write-off is that of its save: the records a brigade
// division made of one record share its entry time, and the amount was computed on the whole. A save
// with an excess (told by excessSaved) wrote the extra pieces off the store the extra line was issued
// from, where that is another store than the line's own.
const char* const kBooks = R"SQL(
create temp table ledger_excess (id_doc_item numeric, o_id numeric, vvod timestamp, extra_line numeric, q numeric);
create temp view ledger_books as
with stock as (
  select id_stock, id_ii, id_ral, sum(count) as count, sum(reserve) as reserve
    from stk_stocks.stock group by 1, 2, 3),
receipts as (
  select o.id_department as id_stock, si.id_gds as id_ii, coalesce(a.id_ral, 0) as id_ral, sum(si.cnt_gds) as q
    from stk_stocks.spec_in si
    join stk_stocks.stock_in o on o.id = si.id_stock_in
    left join mnf_app.app_spec a on a.id = si.id_app_spec
   where si.accept group by 1, 2, 3),
saves as (
  select s.id_doc_item, s.o_id, s.vvod, sum(s.kol_vo) as q
    from accounts_dep.smena s group by s.id_doc_item, s.o_id, s.vvod),
first_issue as (
  select distinct on (id_gds, id_app_spec) id_gds, id_app_spec, id_stock
    from stk_stocks.spec_out order by id_gds, id_app_spec, id),
uses as (
  select sv.id_doc_item, sv.o_id, sv.vvod, sv.q, pt.id_gds as id_ii, p.massa as per_piece
    from saves sv
    join mnf_operation.operation o on o.id = sv.o_id
    join mnf_proc_tech.proc_tech pt on pt.id = o.id_proc_tech
    join cmn_inventory_items.inventory_items p on p.id = pt.id_inventory_items
   where o.orderby = 1
  union all
  select sv.id_doc_item, sv.o_id, sv.vvod, sv.q, a.id_ral, p.ral_cons
    from saves sv
    join mnf_operation.operation o on o.id = sv.o_id
    join mnf_operation.operation_type ot on ot.id = o.id_type
    join mnf_proc_tech.proc_tech pt on pt.id = o.id_proc_tech
    join cmn_inventory_items.inventory_items p on p.id = pt.id_inventory_items
    join mnf_app.app_spec a on a.id = sv.id_doc_item
   where upper(btrim(ot.s_caption)) = 'ПОКРАСКА' and a.id_ral > 0),
placed as (
  select u.id_ii, u.per_piece, u.q, own.id_stock as own_store,
         coalesce(extra.id_stock, own.id_stock) as extra_store, coalesce(x.q, 0) as extra
    from uses u
    left join ledger_excess x on x.id_doc_item = u.id_doc_item and x.o_id = u.o_id and x.vvod = u.vvod
    left join first_issue own on own.id_gds = u.id_ii and own.id_app_spec = u.id_doc_item
    left join first_issue extra on extra.id_gds = u.id_ii and extra.id_app_spec = x.extra_line),
written_off as (
  select w.id_stock, w.id_ii, 0::numeric as id_ral, sum(w.q) as q from (
    select own_store as id_stock, id_ii, (per_piece * q)::t_money as q from placed where extra_store = own_store
    union all
    select own_store, id_ii, (per_piece * (q - extra))::t_money from placed where extra_store <> own_store
    union all
    select extra_store, id_ii, (per_piece * extra)::t_money from placed where extra_store <> own_store) w
   where w.id_stock is not null group by 1, 2),
issued as (
  select id_stock, id_gds as id_ii, 0::numeric as id_ral, sum(cnt_gds) as q
    from stk_stocks.spec_out where id_stock_out = 0 group by 1, 2),
shipment as (
  select id_stock, id_gds as id_ii, id_ral,
         coalesce(sum(cnt_gds) filter (where so_state = 1), 0) as shipped,
         coalesce(sum(cnt_gds) filter (where so_state = 0), 0) as held
    from stk_stocks.spec_out where id_stock_out <> 0 group by 1, 2, 3),
keys as (
  select id_stock, id_ii, id_ral from stock union select id_stock, id_ii, id_ral from receipts
  union select id_stock, id_ii, id_ral from written_off union select id_stock, id_ii, id_ral from issued
  union select id_stock, id_ii, id_ral from shipment)
select k.id_stock, k.id_ii, k.id_ral,
       coalesce(s.count, 0) as count, coalesce(s.reserve, 0) as reserve,
       coalesce(r.q, 0) - coalesce(w.q, 0) - coalesce(sh.shipped, 0) as count_explained,
       coalesce(i.q, 0) - coalesce(w.q, 0) + coalesce(sh.held, 0) as reserve_explained
  from keys k
  left join stock s using (id_stock, id_ii, id_ral)
  left join receipts r using (id_stock, id_ii, id_ral)
  left join written_off w using (id_stock, id_ii, id_ral)
  left join issued i using (id_stock, id_ii, id_ral)
  left join shipment sh using (id_stock, id_ii, id_ral)
)SQL";

// Must run after kBooks, since it reads ledger_books. The opening is stock minus explained at that
// moment: count 10 with receipts 4 and write-offs 1 gives explained 3 and opening 7, and after a
// further accepted receipt of 5, stock 15 equals 7 + 8. ledger_costs keeps each item and colour's
// price range at opening, and ledger_accepted the receipts accepted by then. The average-cost
// check therefore bounds a price by that range and by receipts accepted since.
const char* const kOpen = R"SQL(
create temp table ledger_opening as
  select id_stock, id_ii, id_ral, count - count_explained as count, reserve - reserve_explained as reserve
    from ledger_books;
create temp table ledger_costs as
  select id_ii, id_ral, min(price) as lo, max(price) as hi from stk_stocks.stock group by 1, 2;
create temp table ledger_accepted as select id from stk_stocks.spec_in where accept;
create temp table ledger_transfers (id_stock numeric, id_ii numeric, id_ral numeric, q numeric)
)SQL";

// Each query names what disagrees, one row each.
const char* const kChecks[] = {
    // count and reserve against the documents
    R"SQL(
select format('warehouse %s item %s colour %s: count %s, documents say %s', b.id_stock, b.id_ii, b.id_ral,
              trim_scale(b.count), trim_scale(coalesce(o.count, 0) + b.count_explained + coalesce(t.q, 0)))
  from ledger_books b
  left join ledger_opening o using (id_stock, id_ii, id_ral)
  left join (select id_stock, id_ii, id_ral, sum(q) as q from ledger_transfers group by 1, 2, 3) t
         using (id_stock, id_ii, id_ral)
 where abs(b.count - (coalesce(o.count, 0) + b.count_explained + coalesce(t.q, 0))) > 0.000001
 order by 1)SQL",
    R"SQL(
select format('warehouse %s item %s colour %s: reserve %s, documents say %s', b.id_stock, b.id_ii, b.id_ral,
              trim_scale(b.reserve), trim_scale(coalesce(o.reserve, 0) + b.reserve_explained))
  from ledger_books b left join ledger_opening o using (id_stock, id_ii, id_ral)
 where abs(b.reserve - (coalesce(o.reserve, 0) + b.reserve_explained)) > 0.000001
 order by 1)SQL",
    R"SQL(
select format('stock row %s (warehouse %s item %s colour %s): count %s, reserve %s below 0', id, id_stock, id_ii,
              id_ral, trim_scale(count), trim_scale(reserve))
  from stk_stocks.stock where count < 0 or reserve < 0 order by id)SQL",
    // the movement log
    R"SQL(
select format('warehouse %s item %s: stock %s, movement log adds up to %s, last balance %s', id_stock, id_ii,
              trim_scale(coalesce(s.c, 0)), trim_scale(coalesce(m.c, 0)), trim_scale(m.last))
  from (select id_stock, id_ii, sum(count) as c from stk_stocks.stock group by 1, 2) s
  full join (select id_stock, id_ii, sum(cnt) as c,
                    (array_agg(all_cnt order by id desc))[1] as last
               from stk_stocks.stk_move group by 1, 2) m using (id_stock, id_ii)
 where coalesce(s.c, 0) <> coalesce(m.c, 0) or coalesce(s.c, 0) <> coalesce(m.last, 0)
 order by 1)SQL",
    // costs
    R"SQL(
select format('item %s colour %s: its stock rows carry different costs', id_ii, id_ral)
  from stk_stocks.stock group by id_ii, id_ral
 having count(distinct price) > 1 or count(distinct job_price) > 1 or count(distinct gds_price) > 1
 order by 1)SQL",
    R"SQL(
select format('item %s: cost price %s, its stock rows %s', ii.id, trim_scale(ii.cost_price), trim_scale(max(s.price)))
  from stk_stocks.stock s join cmn_inventory_items.inventory_items ii on ii.id = s.id_ii
 group by ii.id, ii.cost_price
having max(s.id_ral) = 0 and min(s.id_ral) = 0 and abs(max(s.price) - ii.cost_price) > 0.0001
 order by 1)SQL",
    R"SQL(
with received as (
  select si.id_gds as id_ii, coalesce(a.id_ral, 0) as id_ral,
         case when si.id_app_spec is null then si.price else si.price / nullif(si.cnt_gds, 0) end as unit
    from stk_stocks.spec_in si left join mnf_app.app_spec a on a.id = si.id_app_spec
   where si.accept and si.id not in (select id from ledger_accepted)),
bounds as (
  select id_ii, id_ral, min(unit) as lo, max(unit) as hi from received group by 1, 2)
select format('item %s colour %s: average cost %s outside %s .. %s', s.id_ii, s.id_ral, trim_scale(s.price),
              trim_scale(least(b.lo, c.lo)), trim_scale(greatest(b.hi, c.hi)))
  from (select id_ii, id_ral, max(price) as price from stk_stocks.stock group by 1, 2) s
  join bounds b using (id_ii, id_ral)
  left join ledger_costs c using (id_ii, id_ral)
 where s.price < coalesce(least(b.lo, c.lo), b.lo) - 0.0001
    or s.price > coalesce(greatest(b.hi, c.hi), b.hi) + 0.0001
 order by 1)SQL",
    // finished goods received once; launched once; the shipping ledger
    R"SQL(
select format('request line %s: received %s times, marked %s', a.id, count(si.id), a.accept_stock)
  from mnf_app.app_spec a left join stk_stocks.spec_in si on si.id_app_spec = a.id
 group by a.id, a.accept_stock
having count(si.id) > 1 or (count(si.id) = 1) <> (a.accept_stock = 2)
 order by 1)SQL",
    R"SQL(
select format('request line %s: operation %s of routing %s has %s work orders', app_spec_id, operation_id, tp_id,
              count(*))
  from mnf_proc_tech.tp_operation group by app_spec_id, tp_id, operation_id having count(*) > 1
 order by 1)SQL",
    R"SQL(
select format('request %s item %s colour %s: shipping ledger says %s on shipment lines, the lines hold %s',
              l.id_app_doc, l.id_ii, l.id_ral, trim_scale(l.shipped), trim_scale(coalesce(so.q, 0)))
  from mnf_app.app_spec_ship l
  left join (select id_app_doc, id_gds, id_ral, sum(cnt_gds) as q from stk_stocks.spec_out
              where id_stock_out <> 0 group by 1, 2, 3) so
         on so.id_app_doc = l.id_app_doc and so.id_gds = l.id_ii and so.id_ral = l.id_ral
 where l.shipped <> coalesce(so.q, 0)
 order by 1)SQL",
    // a request line is "Отгрузка" while something of it is on shipment lines, and "Отгружено" only
    // once the whole order has been
    R"SQL(
select format('request %s item %s colour %s: lines in state %s with %s of %s on shipment lines', a.id_app_doc,
              a.id_ii, a.id_ral, a.state, trim_scale(l.shipped), trim_scale(l.cnt))
  from (select distinct id_app_doc, id_ii, id_ral, state from mnf_app.app_spec where state in (4, 5)) a
  join mnf_app.app_spec_ship l on l.id_app_doc = a.id_app_doc and l.id_ii = a.id_ii and l.id_ral = a.id_ral
 where (a.state = 4 and l.shipped <= 0) or (a.state = 5 and l.shipped < l.cnt)
 order by 1)SQL",
    // the time sheet
    R"SQL(
select format('worker %s kind %s day %s: work records %s hours, time sheet %s', w.w_id, w.smena,
              to_char(w.data, 'DD.MM.YYYY'), w.hours, coalesce(c.cell, 'none'))
  from (select w_id, smena, data, sum(time) as hours from accounts_dep.smena group by 1, 2, 3) w
  left join lateral (
    select to_jsonb(h) ->> ('d' || extract(day from w.data)::integer) as cell
      from accounts_dep.h_tabel h
     where h.w_id = w.w_id and h.smena = w.smena and h.i_type = 0
       and h.month = extract(month from w.data) and h.year = extract(year from w.data)) c on true
 where c.cell is null or c.cell::numeric <> w.hours
 order by 1)SQL",
};

}  // namespace

Ledger::Ledger(const QString& odbc) {
    // The temp table and view below belong to this session only.
    db_.open(odbc);
    // The view is recomputed on each query. In written_off, a save's pieces are split only when
    // the extra line was first issued from another store: with 10 pieces, 3 of them extra, at 2
    // per piece, 14 go off the line's own store and 6 off the extra store; otherwise all 20 go off
    // the own store. The lowest-id issue line decides each store. For a painting operation, the
    // colour's id stands in the item column, at ral_cons per piece.
    db_.execute(QString::fromUtf8(kBooks));
    db_.execute(QString::fromUtf8(kOpen));
}

void Ledger::excessSaved(qint64 record, qint64 extraLine, double extraPieces) {
    // The mutex serialises every use of the shared connection after construction. rowsOf takes no
    // lock of its own and runs under the lock held by violations().
    const std::lock_guard<std::mutex> lock(mutex_);
    // The save is found by its record id and stored under its id_doc_item, o_id and vvod, the key
    // that the view's saves group by, so the excess applies to the whole save. An unknown record
    // id inserts nothing. Each .arg fills the lowest marker left: %1 the line, %2 the pieces, %3
    // the record.
    db_.execute(QStringLiteral("insert into ledger_excess select s.id_doc_item, s.o_id, s.vvod, %1, %2 from "
                               "accounts_dep.smena s where s.id = %3")
                    .arg(extraLine)
                    .arg(QString::number(extraPieces, 'g', 15))
                    .arg(record));
}

void Ledger::transferred(qint64 from, qint64 to, qint64 item, qint64 colour, double quantity) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Up to 15 significant digits, the same form excessSaved writes.
    const QString q = QString::number(quantity, 'g', 15);
    // Two rows: the quantity is taken from `from` and added to `to`, so transfers sum to zero over
    // warehouses, and the first check adds their sum per key. Each .arg fills every occurrence of
    // the lowest marker left, which is why %2 to %4 serve both rows.
    db_.execute(QStringLiteral("insert into ledger_transfers values (%1, %2, %3, -%4), (%5, %2, %3, %4)")
                    .arg(from)
                    .arg(item)
                    .arg(colour)
                    .arg(q)
                    .arg(to));
}

// Collects the first column of each result row; every check selects a single formatted column.
QStringList Ledger::rowsOf(const QString& sql) {
    const ResultTable t = db_.query(sql);
    QStringList out;
    for (int r = 0; r < t.rows; ++r) out << t.text(0, r);
    return out;
}

QStringList Ledger::violations() {
    const std::lock_guard<std::mutex> lock(mutex_);
    QStringList out;
    // Checks run in array order and each orders its own rows, so the output is grouped by check.
    // Count and reserve are compared within 0.000001, and costs within 0.0001. The movement log's
    // last balance is the all_cnt of its highest-id row. A time-sheet cell is read by turning the
    // h_tabel row into JSON and taking the column named "d" plus the day; a missing cell reads as
    // "none".
    for (const char* check : kChecks) out << rowsOf(QString::fromUtf8(check));
    return out;
}
