/*
 * Builds the SQL of four pay-sheet lists and four monthly sums as DataSets on the data module's
 * connection and reopens them for a chosen month. openMode sets the mode's columns and today's
 * month and year, reopens the year list and calls load; load binds month, year and the period's
 * dates and reopens the mode's list and all sums; month and year changes call load again, and
 * onClosed closes the lists. Every period is written as date < next month's first day and date >=
 * the month's first day.
 */
#include "timesheet/pay_timesheet.h"

#include "data/datamodule.h"

namespace {

// One term per day, e.g. "sum(coalesce(h.d3,0)) d3": a worker's time-sheet rows of the same day
// add up (8 and 2 give 10), and an unwritten day counts as 0.
QString daySums() {
    QStringList terms;
    for (int d = 1; d <= 31; ++d) terms << QStringLiteral("sum(coalesce(h.d%1,0)) d%1").arg(d);
    return terms.join(QLatin1Char(','));
}

QString pieceList() {
    // The hours, pay and pay-per-hour subqueries read work records by the person alone, so a
    // worker with a piece row but no records gets empty hours and pay and an average of 0; the
    // case avoids dividing by zero hours. Pay is (kol_vo - brak) * cena per record.
    return QStringLiteral(
               "select p.s_caption fio, p.id,h.i_type, (select sum(s.time) from accounts_dep.smena s where "
               "s.data<:d_date1 and s.data>=:d_date2 and s.w_id=p.id) i_time, (select "
               "sum((s.kol_vo-s.brak)*s.cena)::numeric(10,2)from accounts_dep.smena s where s.data<:d_date3 and "
               "s.data>=:d_date4 and s.w_id=p.id) f_price, (select case when coalesce(sum(s.time),0)::numeric(10,2)=0 "
               "then 0 else coalesce(sum((s.kol_vo-s.brak)*s.cena)/sum(time),0)::numeric(10,2) end from "
               "accounts_dep.smena s where s.data<:d_date5 and s.data>=:d_date6 and s.w_id=p.id) average_price, ") +
           daySums() +
           QStringLiteral(" from  cmn_contractor.person p, accounts_dep.h_tabel h where h.year=:i_year and "
                          "h.month=:i_month and h.w_id=p.id and i_type=0 group by p.id, p.s_caption, h.i_type order "
                          "by fio");
}

// The auxiliary-work list; the average piece-rate list is the same with its own kind.
QString extraPayList(const QString& kind) {
    // Grouping by h.i_night gives a worker separate rows for day and night, labelled by s_night,
    // and each subquery takes only the extra-pay records with the same night flag.
    QString text = QStringLiteral(
                "select p.s_caption fio, p.id,h.i_type, case when h.i_night=0 then 'дн.' else 'ноч.' end as s_night, "
                "h.i_night, (select sum(f.cnt) from accounts_dep.fatigue f where f.d_date<:d_date1 and "
                "f.d_date>=:d_date2 and f.id_p=p.id and f.id_o=7777 and f.i_night=h.i_night) i_time, (select "
                "sum(f.cnt*f.price)::numeric(10,2) from accounts_dep.fatigue f where f.d_date<:d_date3 and "
                "f.d_date>=:d_date4 and f.id_p=p.id and f.id_o=7777 and f.i_night=h.i_night) f_price, (select case "
                "when coalesce(sum(f.cnt),0)::numeric(10,2)=0 then 0 else "
                "coalesce(sum((f.cnt*f.price))/sum(f.cnt),0)::numeric(10,2) end  from accounts_dep.fatigue f where "
                "f.d_date<:d_date5 and f.d_date>=:d_date6 and f.id_p=p.id and f.id_o=7777 and f.i_night=h.i_night) "
                "average_price, ") +
                   daySums() +
            QStringLiteral(" from  cmn_contractor.person p, accounts_dep.h_tabel h where h.year=:i_year and "
                           "h.month=:i_month and h.w_id=p.id and i_type=7777  group by p.id, p.s_caption, h.i_type, "
                           "h.i_night order by fio");
    // Every 7777 in the text, the list's i_type and each subquery's id_o, becomes the kind, so the
    // text for "7778" reads only that kind's rows.
    return text.replace(QStringLiteral("7777"), kind);
}

QString totalList() {
    // No i_type filter: every kind's time-sheet rows merge into one row per worker, and hours and
    // pay add work records to extra-pay records, each part 0 when absent. Pairs 1/2 and 3/4 serve
    // the work records and 7/8 and 5/6 the extra pay, so all eight dates must be bound.
    return QStringLiteral(
               "select p.s_caption fio, p.id, coalesce((select sum(s.time) from accounts_dep.smena s where "
               "s.data<:d_date1 and s.data>=:d_date2 and s.w_id=p.id),0)+ coalesce((select sum(f.cnt) from "
               "accounts_dep.fatigue f where f.d_date<:d_date7 and f.d_date>=:d_date8 and f.id_p=p.id),0) i_time, "
               "coalesce((select sum((s.kol_vo-s.brak)*s.cena)::numeric(10,2)from accounts_dep.smena s where "
               "s.data<:d_date3 and s.data>=:d_date4 and s.w_id=p.id),0)+  coalesce((select "
               "sum(f.cnt*f.price)::numeric(10,2)from accounts_dep.fatigue f where f.d_date<:d_date5 and "
               "f.d_date>=:d_date6 and f.id_p=p.id),0) f_price, ") +
           daySums() +
           QStringLiteral(" from  cmn_contractor.person p, accounts_dep.h_tabel h where h.year=:i_year and "
                          "h.month=:i_month and h.w_id=p.id group by p.id, p.s_caption order by fio");
}

QString extraPaySum(const QString& kind) {
    // Only records with a positive count and price are added; the kind is appended as the last
    // term of the condition.
    return QStringLiteral("select sum(f.cnt*f.price)::numeric(100,2) as price from accounts_dep.fatigue f where "
                          "f.d_date<:d_date1 and f.d_date>=:d_date2 and f.cnt>0 and f.price>0 and f.id_o=") +
           kind;
}

}  // namespace

TForm78::TForm78(Forms& f)
    : Form(f, captionOf(Mode::Piece)),
      H_Tabel0(f.dm.ADO_DB, QStringLiteral("H_Tabel0"), pieceList()),
      H_Tabel7777(f.dm.ADO_DB, QStringLiteral("H_Tabel7777"), extraPayList(QStringLiteral("7777"))),
      H_Tabel7778(f.dm.ADO_DB, QStringLiteral("H_Tabel7778"), extraPayList(QStringLiteral("7778"))),
      H_Tabel_all(f.dm.ADO_DB, QStringLiteral("H_Tabel_all"), totalList()),
      yearList(f.dm.ADO_DB, QStringLiteral("yearList"),
               QStringLiteral("select distinct ht.year from accounts_dep.h_tabel ht order by year")),
      averagePieceSum(f.dm.ADO_DB, QStringLiteral("averagePieceSum"), extraPaySum(QStringLiteral("7778"))),
      houseworkSum(f.dm.ADO_DB, QStringLiteral("houseworkSum"), extraPaySum(QStringLiteral("7777"))),
      pieceSum(f.dm.ADO_DB, QStringLiteral("pieceSum"),
               QStringLiteral("select sum((s.kol_vo-s.brak)*s.cena)::numeric(100,2) as price from accounts_dep.smena "
                              "s where s.data<:d_date1 and s.data>=:d_date2 and s.cena>0 and s.kol_vo>0")),
      // Either part alone is still the month's total: a month without extra pay is not left blank.
      totalSum(f.dm.ADO_DB, QStringLiteral("totalSum"),
               QStringLiteral("select( (coalesce((select sum((s.kol_vo-s.brak)*s.cena) from accounts_dep.smena s "
                              "where s.data<:d_date1 and s.data>=:d_date2 and s.cena>0 and s.kol_vo>0),0)+ "
                              "coalesce((select sum(f.cnt*f.price) from accounts_dep.fatigue f where "
                              "f.d_date<:d_date3 and f.d_date>=:d_date4 and f.cnt>0 and f.price>0),0))::numeric(20,2)) "
                              "price")) {
    // today is a member, so it is already set when the body runs; tests replace it afterwards, and
    // openMode reads it again.
    const QDate now = today();
    month = now.month();
    year = now.year();
    dayKinds = timesheet::dayKinds(month, year);
}

QString TForm78::captionOf(Mode m) {
    switch (m) {
    case Mode::Piece: return QStringLiteral("Табель сделка (27)");
    case Mode::Housework: return QStringLiteral("Табель хоз. работы (27)");
    case Mode::AveragePiece: return QStringLiteral("Табель ср. сдельная (27)");
    case Mode::Total: return QStringLiteral("Общий табель (27)");
    }
    return QString();
}

DataSet& TForm78::list() {
    switch (mode) {
    case Mode::Piece: return H_Tabel0;
    case Mode::Housework: return H_Tabel7777;
    case Mode::AveragePiece: return H_Tabel7778;
    case Mode::Total: return H_Tabel_all;
    }
    return H_Tabel0;
}

QList<int> TForm78::years() const {
    QList<int> out;
    if (yearList.active())
        for (int r = 0; r < yearList.recordCount(); ++r) out << yearList.cell(r, 0).toInt();
    const int now = today().year();
    // With rows for 2030 and 2031, today in 2031 and year 2031, the result is 2030, 2031, 2032.
    for (int y : {now, now + 1, year})
        if (!out.contains(y)) out << y;
    std::sort(out.begin(), out.end());
    return out;
}

int TForm78::shownNameWidth() const {
    // February 2031 has 28 days, so 208 becomes 208 + 20 * 3 = 268.
    return nameWidth + 20 * (31 - timesheet::daysInMonth(month, year));
}

QString TForm78::footer(int index) const {
    const DataSet* sums[] = {&averagePieceSum, &houseworkSum, &pieceSum, &totalSum};
    if (index < 0 || index > 3 || !sums[index]->active() || sums[index]->isEmpty()) return QString();
    // The decimal point becomes a comma: 6020.00 shows as 6020,00.
    return sums[index]->text(QStringLiteral("price")).replace(QLatin1Char('.'), QLatin1Char(','));
}

void TForm78::setPeriod(DataSet& ds, int dates) const {
    const timesheet::Period p = timesheet::monthPeriod(month, year);
    // dates = 8 binds d_date1, 3, 5 and 7 to the next month's first day and d_date2, 4, 6 and 8 to
    // the month's first day, matching the < and >= tests in the queries.
    for (int k = 1; k <= dates; k += 2) {
        ds.setParam(QStringLiteral("d_date%1").arg(k), p.next);
        ds.setParam(QStringLiteral("d_date%1").arg(k + 1), p.start);
    }
}

void TForm78::openMode(Mode m) {
    mode = m;
    // Piece and Total get the wide name column and hide the day/night and hour-pay columns; the
    // other two modes show them.
    const bool wide = m == Mode::Piece || m == Mode::Total;
    nameWidth = wide ? 304 : 208;
    nightColumns = !wide;
    // Every opening starts at today's month and year, whatever was chosen before.
    const QDate now = today();
    month = now.month();
    year = now.year();
    Caption = captionOf(m);
    yearList.close();
    yearList.open();
    load();
    ui().showModal(*this);
}

void TForm78::onClosed() {
    list().close();
    yearList.close();
    // Only the total mode puts back 208 and the shown columns here; openMode sets both on each
    // opening in any case.
    if (mode == Mode::Total) {
        nameWidth = 208;
        nightColumns = true;
    }
}

void TForm78::onMonthChanged(int newMonth) {
    // A value outside 1..12 leaves the month and the loaded sheet as they were.
    if (newMonth < 1 || newMonth > 12) return;
    month = newMonth;
    load();
}

void TForm78::onYearChanged(int newYear) {
    year = newYear;
    load();
}

void TForm78::load() {
    DataSet& ds = list();
    // Each set is closed before its parameters change and reopened after, which reruns its query
    // with the new values; the list is opened first and totalSum last.
    ds.close();
    ds.setParam(QStringLiteral("i_month"), month);
    ds.setParam(QStringLiteral("i_year"), year);
    setPeriod(ds, 8);
    ds.open();
    for (DataSet* sum : {&averagePieceSum, &houseworkSum, &pieceSum}) {
        sum->close();
        setPeriod(*sum, 2);
        sum->open();
    }
    totalSum.close();
    setPeriod(totalSum, 4);
    totalSum.open();
    dayKinds = timesheet::dayKinds(month, year);
}
