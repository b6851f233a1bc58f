#pragma once
// A print layout is a window of its own: it holds its query and builds the printed pages from it;
// its view is the print preview (print, PDF).
#include "data/form.h"
#include "reports/report_engine.h"

class DataSet;

class ReportForm : public Form {
public:
    using Form::Form;
    // The pages as last built.
    report::Printed printed;
    // Builds the pages from the query's rows as they are now.
    void prepare() { printed = report::build(layout(), query()); }
    virtual report::Layout layout() const = 0;
    virtual DataSet& query() = 0;
};
