#pragma once
// TForm15: the printed monthly time sheet, A4 landscape: per worker the hours of each day with all
// shift kinds added (overtime included) and the month's total; its query is also what the time
// sheet's spreadsheet export writes.
#include "data/dataset.h"
#include "reports/report_form.h"

class TForm15 : public ReportForm {
    QOR_FORM(TForm15)
public:
    explicit TForm15(Forms& forms);

    DataSet summary;        // parameters mnth, yea
    QString periodCaption;  // "{month name} {year} г."

    // The query closed, given the month and year, and opened.
    void open(int month, int year);

    report::Layout layout() const override;
    DataSet& query() override { return summary; }
};
