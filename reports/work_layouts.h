#pragma once
// The five printed summaries of a period's work records, A4 portrait. Each holds its query (with
// the period as :data1, inclusive, and :data2, exclusive) and its title line, which the report
// window sets before building it.
#include <QDate>

#include "data/dataset.h"
#include "reports/report_form.h"

class WorkReportForm : public ReportForm {
public:
    WorkReportForm(Forms& forms, const QString& caption, const QString& queryName, const QString& sql);
    DataSet report;  // t_Report, w_Report or i_Report
    QString title;   // the title line
    DataSet& query() override { return report; }
    // The period set, the kind filter applied ("" for none), the query opened.
    void open(const QDate& from, const QDate& to, const QString& kindFilter);

protected:
    // The report header's first band: the title line in bold.
    report::Band titleBand() const;
};

// "Отчет по рабочим": per worker and product name, the kinds of work with quantities and pay.
class TForm16 : public WorkReportForm {
    QOR_FORM(TForm16)
public:
    explicit TForm16(Forms& forms);
    report::Layout layout() const override;
};

// "Отчет по продукции": per product name, quantities and boxes by kind of work and colour.
class TForm17 : public WorkReportForm {
    QOR_FORM(TForm17)
public:
    explicit TForm17(Forms& forms);
    report::Layout layout() const override;
};

// "Детальный отчет по рабочим": per worker, item by item, with defects, pay and premium.
class TForm20 : public WorkReportForm {
    QOR_FORM(TForm20)
public:
    explicit TForm20(Forms& forms);
    report::Layout layout() const override;
};

// "Детальный отчет по продукции": per nomenclature kind, item by item and operation by operation.
class TForm21 : public WorkReportForm {
    QOR_FORM(TForm21)
public:
    explicit TForm21(Forms& forms);
    report::Layout layout() const override;
};

// "Детальный отчет по заявкам": per request and product name, item by item.
class TForm25 : public WorkReportForm {
    QOR_FORM(TForm25)
public:
    explicit TForm25(Forms& forms);
    report::Layout layout() const override;
};
