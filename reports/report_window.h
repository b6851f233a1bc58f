#pragma once
// TForm18 "Отчеты": the five summaries of the work records of a period (previewed and printed
// through their layouts) and the spreadsheet of quantities per product and kind of work. Every
// summary can be narrowed to finished products or to blanks. Opened from the production journal's
// "Сводные отчеты" with the previous month as the period.
#include <QDate>
#include <QString>
#include <functional>

#include "data/dataset.h"
#include "data/form.h"
#include "reports/spreadsheet.h"

class WorkReportForm;

class TForm18 : public Form {
    QOR_FORM(TForm18)
public:
    explicit TForm18(Forms& forms);

    // "Вид продукции": 0 "Все", 1 "Готовая продукция", 2 "Заготовки".
    int kind = 0;
    // "Период отбора": from "с" (inclusive) to "по" (exclusive).
    QDate from, to;
    // The export command's caption, with its progress; `changed` lets the view repaint it meanwhile.
    QString exportCaption = QStringLiteral("Excel (0 из 0)");
    std::function<void()> changed;

    DataSet XLS_Rep;
    SpreadsheetWriter excel;

    // What the journal does: the period it computed (the previous month), then the window.
    void openFor(const QDate& periodFrom, const QDate& periodTo);

    void onWorkersReport();          // "Отчет по рабочим"
    void onProductsReport();         // "Отчет по продукции"
    void onWorkersDetailReport();    // "Детальный отчет по рабочим"
    void onProductsDetailReport();   // "Детальный отчет по продукции"
    void onRequestsDetailReport();   // "Детальный отчет по заявкам"
    void onExport();                 // "Excel"

    // The export's sheet: the heading row, then one row per row of `rows` in their order.
    static void writeQuantities(SpreadsheetWriter& excel, DataSet& rows, const std::function<void(int written)>& afterRow);
    // The client filter of the kind choice ("" for "Все").
    static QString kindFilter(int kind);
    // The export's text of the kind of work with its colour: " (грунт)" for 1, " (цвет: n)" above.
    static QString operationText(const QString& vid, const QString& color);

private:
    void preview(WorkReportForm& layout, const QString& titleText);
};
