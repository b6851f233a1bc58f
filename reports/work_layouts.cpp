/*
 * Builds the five period summaries of shift records. Each form's constructor supplies its SQL over
 * smena, with :data1 and :data2 bounding the period. open() binds the period and the kind filter,
 * and layout() describes the printed bands. All layouts share the small band builders below, which
 * fix the bold flag and height for headings, group headers and footers, so changing one alters
 * every report. Group and report footers sum the same query fields that the detail rows print.
 */
#include "reports/work_layouts.h"

#include "data/datamodule.h"

using namespace report;

namespace {

// Shared builder that every other band helper goes through: the items, whether they print bold,
// and the band's height.
Band band(std::vector<Item> items, bool bold = false, double height = 5) {
    Band b;
    b.items = std::move(items);
    b.bold = bold;
    b.height = height;
    return b;
}

// Column headings are bold and 6 high. They form the report header's second band, after the title,
// in TForm17, TForm20, TForm21 and TForm25; TForm16 has none.
Band headings(std::vector<Item> items) {
    Band b = band(std::move(items), true, 6);
    return b;
}

Band groupHeader(Item item) {
    Band b = band({std::move(item)}, true, 6.5);
    return b;
}

// Footers are bold, 5.5 high and ruled above. TForm17's grand total switches the rule off and
// boxes itself instead, and TForm16's product footer drops the bold.
Band footer(std::vector<Item> items) {
    Band b = band(std::move(items), true, 5.5);
    b.ruleAbove = true;
    return b;
}

// The kind column prints the row's naimen passed through kindText, not the raw field.
Item kind(int column) {
    return Item::expr(column, [](const Row& r) { return kindText(r.text(QStringLiteral("naimen"))); });
}

// Used by TForm16 and TForm17 only. The detailed reports print color raw with Item::field instead.
Item colour(int column) {
    return Item::expr(column, [](const Row& r) { return colourText(r.text(QStringLiteral("color"))).trimmed(); });
}

// Label in column 0 of all five report footers; TForm20's pay line uses its own label.
const QString kTotal = QStringLiteral("Итого:");

}  // namespace

// The DataSet only receives the connection, name and SQL here; nothing is fetched until open().
WorkReportForm::WorkReportForm(Forms& f, const QString& caption, const QString& queryName, const QString& sql)
    : ReportForm(f, caption), report(f.dm.ADO_DB, queryName, sql) {}

// Closed first so the new parameters apply on the next open. from binds :data1 (inclusive) and to
// binds :data2 (exclusive), so March is from 1 March to 1 April.
void WorkReportForm::open(const QDate& from, const QDate& to, const QString& kindFilter) {
    report.close();
    report.setParam(QStringLiteral("data1"), from);
    report.setParam(QStringLiteral("data2"), to);
    // The filter text is set even when empty, but filtering is switched on only for a non-empty
    // filter.
    report.setFilter(kindFilter);
    report.setFiltered(!kindFilter.isEmpty());
    report.open();
}

// At height 8 the title is the tallest band of every layout.
Band WorkReportForm::titleBand() const { return band({Item::line(title)}, true, 8); }

// One row per worker, product name, operation, kind and colour. kolvo is the good count (kol_vo
// minus brak) and summa is that count times the price. Workers are matched by casting
// person.s_code to integer.
TForm16::TForm16(Forms& f)
    : WorkReportForm(
          f, QStringLiteral("Отчет по рабочим"), QStringLiteral("t_Report"),
          QStringLiteral(
              "select person.s_caption fio, sum(smena.kol_vo-smena.brak) as kolvo,  sum((kol_vo-brak)*smena.cena) as "
              "summa,vid_oper.vid, inventory_items.nom, oper.naimen, color from cmn_contractor.person "
              "person,accounts_dep.smena,accounts_dep.inventory_items,accounts_dep.vid_oper, accounts_dep.oper where "
              "w_id=s_code::integer and inventory_items.id=smena.i_id and vid_oper.id=oper.vid and oper.id=smena.o_id "
              "and smena.data<:data2 and smena.data>=:data1  group by fio, inventory_items.nom, oper.naimen, "
              "vid_oper.vid, color order by fio, inventory_items.nom")) {}

// Each column is left edge, width and alignment; here they abut from 8 to 190 (8+40=48, 48+46=94,
// 94+28=122, 122+30=152, 152+38=190).
Layout TForm16::layout() const {
    Layout l;
    l.columns = {{8, 40, Align::Left}, {48, 46, Align::Left}, {94, 28, Align::Left}, {122, 30, Align::Right},
                 {152, 38, Align::Right}};
    l.reportHeader = {titleBand()};
    // The query's order by fio, then nom, is what keeps each worker's rows, and each product's
    // rows within a worker, adjacent for these two groups.
    Group worker;
    worker.field = QStringLiteral("fio");
    worker.header = groupHeader(Item::lineField(QStringLiteral("fio")));
    // The worker footer carries only the pay sum; its counts are left to the product footers.
    worker.footer = {footer({Item::sum(4, QStringLiteral("summa"), Mask::Two)})};
    Group product;
    product.field = QStringLiteral("nom");
    product.header = groupHeader(Item::lineField(QStringLiteral("nom"), 4));
    product.header.height = 5.5;
    // The product footer adds up count and pay, the pay with Mask::Three where the worker footer
    // uses Mask::Two.
    product.footer = {footer({Item::sum(3, QStringLiteral("kolvo")), Item::sum(4, QStringLiteral("summa"), Mask::Three)})};
    // Only this footer's band loses the bold; the worker footer and grand total stay bold.
    product.footer[0].bold = false;
    l.groups = {worker, product};
    // Detail columns are kind, operation, colour, good count and pay.
    l.detail.items = {kind(0), Item::field(1, QStringLiteral("vid")), colour(2), Item::field(3, QStringLiteral("kolvo")),
                      Item::field(4, QStringLiteral("summa"), Mask::Three)};
    // The grand total repeats only the pay sum, under the Итого: label.
    l.reportFooter = {footer({Item::label(0, kTotal), Item::sum(4, QStringLiteral("summa"), Mask::Two)})};
    return l;
}

// Rows per product name, colour, operation and kind, with no worker. mass is the item's massa
// times the good count, rounded to 2 places in SQL, and is printed under the boxes heading.
TForm17::TForm17(Forms& f)
    : WorkReportForm(
          f, QStringLiteral("Отчет по продукции"), QStringLiteral("t_Report"),
          QStringLiteral(
              "select sum(smena.kol_vo-smena.brak) as kolvo, vid_oper.vid, inventory_items.nom, oper.naimen, color,  "
              "round((inventory_items.massa*sum(smena.kol_vo-smena.brak))::numeric,2) as mass from "
              "accounts_dep.smena,accounts_dep.inventory_items,accounts_dep.vid_oper, accounts_dep.oper where "
              "inventory_items.id=smena.i_id and vid_oper.id=oper.vid and oper.id=smena.o_id and smena.data<:data2 and "
              "smena.data>=:data1  group by inventory_items.nom,color, oper.naimen, vid_oper.vid, inventory_items.massa "
              "order by inventory_items.nom")) {}

// Columns abut from 4 to 190, like TForm16's but shifted left.
Layout TForm17::layout() const {
    Layout l;
    l.columns = {{4, 40, Align::Left}, {44, 48, Align::Left}, {92, 32, Align::Left}, {124, 32, Align::Right},
                 {156, 34, Align::Right}};
    l.reportHeader = {titleBand(), headings({Item::label(3, QStringLiteral("Коробки")), Item::label(4, QStringLiteral("Количество"))})};
    Group product;
    product.field = QStringLiteral("nom");
    product.header = groupHeader(Item::lineField(QStringLiteral("nom")));
    // Per-product sums of mass (column 3) and good count (column 4).
    product.footer = {footer({Item::sum(3, QStringLiteral("mass")), Item::sum(4, QStringLiteral("kolvo"))})};
    l.groups = {product};
    l.detail.items = {kind(0), Item::field(1, QStringLiteral("vid")), colour(2), Item::field(3, QStringLiteral("mass")),
                      Item::field(4, QStringLiteral("kolvo"))};
    // The grand total sums mass with Mask::Zero, whereas the product footers use the default mask.
    Band total = footer({Item::label(0, kTotal), Item::sum(3, QStringLiteral("mass"), Mask::Zero),
                         Item::sum(4, QStringLiteral("kolvo"))});
    // Starting from the footer helper, the total is boxed instead of ruled and is 7 high.
    total.boxed = true;
    total.ruleAbove = false;
    total.height = 7;
    l.reportFooter = {total};
    return l;
}

// kolvo here is the gross count, with brk as the defects beside it. summa is paid on the good
// count. s_prize is prize percent of that pay: for kol_vo 10, brak 2, cena 5 and prize 20, summa
// is 40 and s_prize is 8.
TForm20::TForm20(Forms& f)
    : WorkReportForm(
          f, QStringLiteral("Детальный отчет по рабочим"), QStringLiteral("w_Report"),
          QStringLiteral(
              "select s_caption fio, inventory_items.marka, vid_oper.vid, oper.naimen,  sum(smena.kol_vo) as kolvo, "
              "sum(smena.brak) as brk, sum((kol_vo-brak)* smena.cena) as summa, color, sum(prize*(kol_vo-brak)*cena/100) "
              "as s_prize  from cmn_contractor.person "
              "person,accounts_dep.inventory_items,accounts_dep.oper,accounts_dep.smena,accounts_dep.vid_oper where  "
              "smena.o_id=oper.id and smena.w_id=s_code::integer and smena.i_id=inventory_items.id  and "
              "smena.o_id=oper.id and w_id=s_code::integer and oper.vid=vid_oper.id  and smena.data<:data2 and "
              "smena.data>=:data1 group by fio, marka,  vid_oper.vid, oper.naimen, color order by fio, marka, "
              "vid_oper.vid, oper.naimen")) {}

// Eight abutting columns from 4 to 190. Column 2 holds colour and column 3 holds kind, in the
// opposite order to TForm16.
Layout TForm20::layout() const {
    Layout l;
    l.columns = {{4, 44, Align::Left},    {48, 30, Align::Left},   {78, 12, Align::Right}, {92, 30, Align::Left},
                 {122, 13, Align::Right}, {135, 19, Align::Right}, {154, 19, Align::Right}, {173, 17, Align::Right}};
    l.reportHeader = {titleBand(),
                      headings({Item::label(4, QStringLiteral("Брак")), Item::label(5, QStringLiteral("Количество")),
                                Item::label(6, QStringLiteral("Сумма")), Item::label(7, QStringLiteral("Премия"))})};
    Group worker;
    worker.field = QStringLiteral("fio");
    worker.header = groupHeader(Item::lineField(QStringLiteral("fio")));
    // Pay line: sumOf totals pay plus premium over the rows. A row with summa 40 and s_prize 8
    // adds 48.
    Band pay = band({Item::label(5, QStringLiteral("Итог:")),
                     Item::sumOf(6,
                                 [](const Row& r) { return r.number(QStringLiteral("summa")) + r.number(QStringLiteral("s_prize")); },
                                 Mask::Two)},
                    true, 5.5);
    // Two footer bands per worker: the column sums, then the pay line. The pay line, made with
    // band(), has no rule above.
    worker.footer = {footer({Item::sum(4, QStringLiteral("brk")), Item::sum(5, QStringLiteral("kolvo")),
                             Item::sum(6, QStringLiteral("summa"), Mask::Two),
                             Item::sum(7, QStringLiteral("s_prize"), Mask::Two)}),
                     pay};
    // Grouping by fio only, which the query's order by fio keeps adjacent.
    l.groups = {worker};
    l.detail.items = {Item::field(0, QStringLiteral("marka")), Item::field(1, QStringLiteral("vid")),
                      Item::field(2, QStringLiteral("color")),  kind(3),
                      Item::field(4, QStringLiteral("brk")),    Item::field(5, QStringLiteral("kolvo")),
                      Item::field(6, QStringLiteral("summa"), Mask::Two), Item::field(7, QStringLiteral("s_prize"), Mask::Two)};
    // The grand total has no premium sum, only defects, count and pay.
    l.reportFooter = {footer({Item::label(0, kTotal), Item::sum(4, QStringLiteral("brk")), Item::sum(5, QStringLiteral("kolvo")),
                              Item::sum(6, QStringLiteral("summa"), Mask::Two)})};
    return l;
}

// The product name is the nomenclature kind's caption (an item without a kind keeps an empty one, so
// none of its work is lost); colour and kind come from the work record and the report tables; the
// boxes use the report tables' factor, as the other summaries do. Ordered by kind first, so that each
// kind's items stand together under one group.
TForm21::TForm21(Forms& f)
    : WorkReportForm(
          f, QStringLiteral("Детальный отчет по продукции"), QStringLiteral("i_Report"),
          QStringLiteral(
              "select ii.marka, ot.s_caption vid, o.id_type, coalesce(n.s_caption, '') nom, smena.color, oper.naimen, "
              "sum(smena.kol_vo) as kolvo, sum(smena.brak) as brk, sum((smena.kol_vo-smena.brak)*smena.cena) as summa, "
              "round((ri.massa*sum(smena.kol_vo))::numeric,2) as mass from accounts_dep.smena join "
              "cmn_inventory_items.inventory_items ii on ii.id=smena.i_id left join cmn_inventory_items.nomenclature n on "
              "n.id=ii.id_nom join mnf_operation.operation o on o.id=smena.o_id join mnf_operation.operation_type ot on "
              "ot.id=o.id_type join accounts_dep.oper oper on oper.id=smena.o_id join accounts_dep.inventory_items ri on "
              "ri.id=smena.i_id where smena.data<:data2 and smena.data>=:data1 group by n.s_caption, ii.marka, "
              "ot.s_caption, o.id_type, ri.massa, o.id, smena.color, oper.naimen order by nom, ii.marka, ot.s_caption, "
              "o.id")) {}

// Here mass is ri.massa times the gross count sum(kol_vo), not the good count used in TForm17. vid
// is the operation type's caption.
Layout TForm21::layout() const {
    Layout l;
    l.columns = {{4, 44, Align::Left},    {48, 30, Align::Left},   {78, 12, Align::Right}, {92, 28, Align::Left},
                 {120, 13, Align::Right}, {133, 19, Align::Right}, {152, 16, Align::Right}, {168, 22, Align::Right}};
    l.reportHeader = {titleBand(),
                      headings({Item::label(4, QStringLiteral("Брак")), Item::label(5, QStringLiteral("Коробки")),
                                Item::label(6, QStringLiteral("Кол-во")), Item::label(7, QStringLiteral("Сумма"))})};
    // Grouping by nom matches the query's leading order by nom. An item without a kind gathers
    // under an empty name.
    Group product;
    product.field = QStringLiteral("nom");
    product.header = groupHeader(Item::lineField(QStringLiteral("nom")));
    // Product footer: defects, mass (Mask::Two), gross count and pay (Mask::Two).
    product.footer = {footer({Item::sum(4, QStringLiteral("brk")), Item::sum(5, QStringLiteral("mass"), Mask::Two),
                              Item::sum(6, QStringLiteral("kolvo")), Item::sum(7, QStringLiteral("summa"), Mask::Two)})};
    l.groups = {product};
    // Detail pay uses Mask::Three, while the footers and grand total use Mask::Two.
    l.detail.items = {Item::field(0, QStringLiteral("marka")), Item::field(1, QStringLiteral("vid")),
                      Item::field(2, QStringLiteral("color")),  kind(3),
                      Item::field(4, QStringLiteral("brk")),    Item::field(5, QStringLiteral("mass")),
                      Item::field(6, QStringLiteral("kolvo")),  Item::field(7, QStringLiteral("summa"), Mask::Three)};
    // The grand total sums mass with the default mask, unlike the group footers.
    l.reportFooter = {footer({Item::label(0, kTotal), Item::sum(4, QStringLiteral("brk")), Item::sum(5, QStringLiteral("mass")),
                              Item::sum(6, QStringLiteral("kolvo")), Item::sum(7, QStringLiteral("summa"), Mask::Two)})};
    return l;
}

// Each shift record is joined to its request document through smena.id_doc. Ordering by s_number,
// then nom, brings each request's product names together.
TForm25::TForm25(Forms& f)
    : WorkReportForm(
          f, QStringLiteral("Детальный отчет по заявкам"), QStringLiteral("i_Report"),
          QStringLiteral(
              "select inventory_items.marka, vid_oper.vid vid, oper.naimen, inventory_items.nom, sum(smena.kol_vo) as "
              "kolvo, sum(smena.brak) as brk,  sum((kol_vo-brak)*smena.cena) as summa, color, "
              "round((inventory_items.massa*sum(smena.kol_vo))::numeric,2) as mass, doc_in.s_number   from "
              "accounts_dep.inventory_items,accounts_dep.oper,accounts_dep.smena,accounts_dep.vid_oper, mnf_doc.doc "
              "doc_in where smena.o_id=oper.id and smena.i_id=inventory_items.id  and smena.o_id=oper.id and "
              "oper.vid=vid_oper.id and smena.data<:data2 and  smena.data>=:data1 and doc_in.id = smena.id_doc group by "
              " s_number, inventory_items.nom, marka, vid_oper.vid, oper.naimen, color,massa  order by s_number, "
              "inventory_items.nom,marka, vid_oper.vid, oper.naimen")) {}

// Column 5 is headed Номенкл. and shows nom in the detail rows, while the footers put the mass sum
// in it.
Layout TForm25::layout() const {
    Layout l;
    l.columns = {{4, 48, Align::Left},    {52, 26, Align::Left},   {78, 8, Align::Right},  {88, 30, Align::Left},
                 {118, 10, Align::Right}, {130, 30, Align::Left},  {160, 12, Align::Right}, {172, 18, Align::Right}};
    l.reportHeader = {titleBand(),
                      headings({Item::label(4, QStringLiteral("Брак")), Item::label(5, QStringLiteral("Номенкл.")),
                                Item::label(6, QStringLiteral("Кол-во")), Item::label(7, QStringLiteral("Сумма"))})};
    // A group is one product name of one request: two requests that follow each other with the same
    // product name are not run together under the first one's number.
    Group request;
    // key decides when a group breaks, so nom alone no longer splits groups.
    request.field = QStringLiteral("nom");
    // The 0x1f separator keeps number and name apart, so request 12 with name 3A and request 123
    // with name A give different keys.
    request.key = [](const Row& r) { return r.text(QStringLiteral("s_number")) + QChar(0x1f) + r.text(QStringLiteral("nom")); };
    // The header shows the request number with a № prefix, not the product name.
    request.header = groupHeader(Item::expr(-1, [](const Row& r) { return QStringLiteral("№ ") + r.text(QStringLiteral("s_number")); }));
    request.footer = {footer({Item::sum(4, QStringLiteral("brk")), Item::sum(5, QStringLiteral("mass"), Mask::Two),
                              Item::sum(6, QStringLiteral("kolvo")), Item::sum(7, QStringLiteral("summa"), Mask::Two)})};
    l.groups = {request};
    // The detail rows print no mass; it appears only in the footer sums.
    l.detail.items = {Item::field(0, QStringLiteral("marka")), Item::field(1, QStringLiteral("vid")),
                      Item::field(2, QStringLiteral("color")),  kind(3),
                      Item::field(4, QStringLiteral("brk")),    Item::field(5, QStringLiteral("nom")),
                      Item::field(6, QStringLiteral("kolvo")),  Item::field(7, QStringLiteral("summa"), Mask::Three)};
    // Grand total over all requests: defects, mass, gross count and pay.
    l.reportFooter = {footer({Item::label(0, kTotal), Item::sum(4, QStringLiteral("brk")), Item::sum(5, QStringLiteral("mass")),
                              Item::sum(6, QStringLiteral("kolvo")), Item::sum(7, QStringLiteral("summa"), Mask::Two)})};
    return l;
}
