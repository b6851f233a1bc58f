#pragma once
// The print preview of a layout: the pages at the width of the window, opened maximised, with
// printing and saving as PDF.
#include <QPrinter>

#include "data/widgets/form_view.h"
#include "reports/report_form.h"

class QPrintPreviewWidget;
class QPushButton;

class ReportPreviewView : public FormView {
    Q_OBJECT
public:
    explicit ReportPreviewView(ReportForm& logic);
    void load() override;

    QPrintPreviewWidget* preview;
    QPushButton* printButton;
    QPushButton* pdfButton;
    QPushButton* closeButton;

    // Saves the pages as PDF; false (and a message) when the file cannot be written.
    bool savePdf(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void print();
    void choosePdf();
    ReportForm& report_;
    QPrinter printer_;
};
