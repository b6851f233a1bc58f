/*
 * TForm18's commands: five previews and one spreadsheet export, all run for the period [from, to)
 * and the kind choice held on the form. A preview opens the chosen layout form's query with those
 * settings, builds its pages, shows it modally and then closes the query. The export runs XLS_Rep,
 * which sums quantities without defects and their mass (massa times that quantity) per product,
 * kind of work and colour. It writes the sums row by row into the workbook and reports progress
 * through exportCaption and changed.
 */
#include "reports/report_window.h"

#include "data/datamodule.h"
#include "data/sql_text.h"
#include "reports/report_engine.h"
#include "reports/work_layouts.h"

TForm18::TForm18(Forms& f)
    : Form(f, QStringLiteral("Отчеты")),
      XLS_Rep(f.dm.ADO_DB, QStringLiteral("XLS_Rep"),
              QStringLiteral(
                  "select sum(smena.kol_vo-smena.brak) as kolvo, vid_oper.vid, inventory_items.nom, oper.naimen, "
                  "color,inventory_items.massa*sum(smena.kol_vo-smena.brak) as mass  from "
                  "accounts_dep.smena,accounts_dep.inventory_items,accounts_dep.vid_oper, accounts_dep.oper where "
                  "inventory_items.id=smena.i_id and vid_oper.id=oper.vid and oper.id=smena.o_id and smena.data<:data2 "
                  "and smena.data>=:data1  group by inventory_items.nom,color, oper.naimen, vid_oper.vid, "
                  "inventory_items.massa order by inventory_items.nom")),
      excel(f.ui(), QStringLiteral("Отчеты")) {}

// Kind 1 keeps rows whose naimen is 0 and kind 2 those whose naimen is 1. Any other value gives an
// empty filter, meaning every row.
QString TForm18::kindFilter(int k) {
    switch (k) {
    case 1: return QStringLiteral("naimen=0");
    case 2: return QStringLiteral("naimen=1");
    default: return QString();
    }
}

QString TForm18::operationText(const QString& vid, const QString& color) {
    // A text that is not a number reads as 0, so it, 0 and negative codes all print the plain
    // name. For example, "7" gives "Покраска (цвет: 7)".
    const qint64 n = color.trimmed().toLongLong();
    if (n == 1) return vid + QStringLiteral(" (грунт)");
    if (n > 1) return vid + QStringLiteral(" (цвет: %1)").arg(n);
    return vid;
}

void TForm18::openFor(const QDate& periodFrom, const QDate& periodTo) {
    from = periodFrom;
    to = periodTo;
    ui().showModal(*this);
}

void TForm18::preview(WorkReportForm& layout, const QString& titleText) {
    // The busy scope lasts until preview returns, including while the modal window is up.
    BusyScope busy(ui());
    layout.open(from, to, kindFilter(kind));
    layout.title = titleText + sql::dateText(from) + QStringLiteral(" по ") + sql::dateText(to);
    // The pages are built before the window opens, since the preview only paints layout.printed.
    layout.prepare();
    // The layout's query is closed when preview returns, after its window closes, so no report
    // keeps its rows open between previews.
    struct CloseQuery {
        DataSet& ds;
        ~CloseQuery() { ds.close(); }
    } closeQuery{layout.report};
    ui().showModal(layout);
}

// preview adds " по " and the end date after the title, e.g. "... с 01.03.2031 по 01.04.2031".
void TForm18::onWorkersReport() {
    preview(forms.get<TForm16>(), QStringLiteral("   Отчет по рабочим за период с "));
}

void TForm18::onProductsReport() {
    preview(forms.get<TForm17>(), QStringLiteral("   Отчет по продукции за период с "));
}

void TForm18::onWorkersDetailReport() {
    preview(forms.get<TForm20>(), QStringLiteral("   Детальный отчет по рабочим за период с "));
}

void TForm18::onProductsDetailReport() {
    preview(forms.get<TForm21>(), QStringLiteral("   Детальный отчет по продукции за период с "));
}

void TForm18::onRequestsDetailReport() {
    preview(forms.get<TForm25>(), QStringLiteral("   Детальный отчет по заявкам за период с "));
}

void TForm18::writeQuantities(SpreadsheetWriter& excel, DataSet& rows, const std::function<void(int)>& afterRow) {
    const QString headings[] = {QStringLiteral("Наименование"), QStringLiteral("Операция"),
                                QStringLiteral("Вид продукции"), QStringLiteral("Коробки"), QStringLiteral("Кол-во")};
    // The headings fill row 1, columns 1 to 5; data rows start at row 2.
    for (int c = 0; c < 5; ++c) excel.writeCell(1, c + 1, 1, headings[c]);
    int written = 0;
    for (rows.first(); !rows.eof(); rows.next()) {
        const int r = 2 + written;
        excel.writeCell(1, 1, r, rows.text(QStringLiteral("nom")));
        excel.writeCell(1, 2, r, operationText(rows.text(QStringLiteral("vid")), rows.text(QStringLiteral("color"))));
        excel.writeCell(1, 3, r, report::kindText(rows.text(QStringLiteral("naimen"))));
        excel.writeCell(1, 4, r, sql::formatComputed(rows.asDouble(QStringLiteral("mass"))));
        // The quantity is rounded to a whole number and written as integer text.
        excel.writeCell(1, 5, r, QString::number(qint64(sql::roundTo(rows.asDouble(QStringLiteral("kolvo")), 0))));
        ++written;
        // afterRow gets the count of rows written so far, 1 after the first row.
        if (afterRow) afterRow(written);
    }
}

void TForm18::onExport() {
    BusyScope busy(ui());
    // The query is closed first so that the new parameters and filter take effect when it reopens.
    XLS_Rep.close();
    XLS_Rep.setParam(QStringLiteral("data1"), from);
    XLS_Rep.setParam(QStringLiteral("data2"), to);
    XLS_Rep.setFilter(kindFilter(kind));
    // Filtering is only switched on for a real choice; kind 0 leaves every row.
    XLS_Rep.setFiltered(kind != 0);
    XLS_Rep.open();
    struct CloseQuery {
        DataSet& ds;
        ~CloseQuery() { ds.close(); }
    } closeQuery{XLS_Rep};
    // -1 means no workbook; nothing is written or shown.
    if (excel.open() == -1) return;
    const int total = XLS_Rep.recordCount();
    // "0 из n" appears before the first row; processEvents lets the view repaint the caption
    // during the loop.
    exportCaption = QStringLiteral("Excel (0 из %1)").arg(total);
    if (changed) changed();
    ui().processEvents();
    writeQuantities(excel, XLS_Rep, [&](int written) {
        exportCaption = QStringLiteral("Excel (%1 из %2)").arg(written).arg(total);
        if (changed) changed();
        ui().processEvents();
    });
    // The workbook is shown even with only its heading row.
    excel.show(true);
}
