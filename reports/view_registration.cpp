// The views of the report windows and print layouts, and what the screenshot tour does inside each (see
// data/subsystems.h).
#include <QDir>

#include "data/widgets/qt_ui.h"
#include "data/widgets/tour_ui.h"
#include "reports/report_paint.h"
#include "reports/report_preview.h"
#include "reports/report_window_view.h"
#include "reports/timesheet_layout.h"
#include "reports/work_layouts.h"
namespace {

void tourLayout(ReportForm& f) {
    TourUi* tour = TourUi::current();
    if (!tour) return;
    const QString name = QString::fromLatin1(f.className());
    report::pageImage(f.printed, 0).save(QDir(tour->dir()).filePath(name + QStringLiteral("-page1.png")));
    report::writePdf(f.printed, QDir(tour->dir()).filePath(name + QStringLiteral(".pdf")));
}

}  // namespace

void qor_views_reports(QtUi& ui) {
    // Print layouts: the preview, the first page as a picture and the whole report as PDF.
    ui.registerView<TForm15, ReportPreviewView>([](TForm15& f) { tourLayout(f); });
    ui.registerView<TForm16, ReportPreviewView>([](TForm16& f) { tourLayout(f); });
    ui.registerView<TForm17, ReportPreviewView>([](TForm17& f) { tourLayout(f); });
    ui.registerView<TForm20, ReportPreviewView>([](TForm20& f) { tourLayout(f); });
    ui.registerView<TForm21, ReportPreviewView>([](TForm21& f) { tourLayout(f); });
    ui.registerView<TForm25, ReportPreviewView>([](TForm25& f) { tourLayout(f); });
    // The five summaries of the demo period and its export (the workbook stays in the tour's folder).
    ui.registerView<TForm18, TForm18View>([](TForm18& f) {
        for (auto run : {&TForm18::onWorkersReport, &TForm18::onProductsReport, &TForm18::onWorkersDetailReport,
                         &TForm18::onProductsDetailReport, &TForm18::onRequestsDetailReport, &TForm18::onExport})
            f.forms.run([&] { (f.*run)(); });
        if (TourUi* tour = TourUi::current()) tour->snapshot(f, QStringLiteral("TForm18-exported"));
    });
}
