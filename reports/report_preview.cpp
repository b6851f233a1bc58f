/*
 * Shows a ReportForm's built pages (report_.printed) in a QPrintPreviewWidget. The widget paints
 * them through paintAll whenever it asks. The dialog offers zoom, printing through a print dialog
 * and saving a PDF. The pages must be built with ReportForm::prepare before load(), which sets the
 * preview printer's page from the document and refreshes the preview. Printing and PDF use those
 * same built pages and do not build them again.
 */
#include "reports/report_preview.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "reports/report_paint.h"
#include "reports/spreadsheet.h"

ReportPreviewView::ReportPreviewView(ReportForm& f) : FormView(f), report_(f), printer_(QPrinter::HighResolution) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    printButton = new QPushButton(QStringLiteral("Печать..."), this);
    pdfButton = new QPushButton(QStringLiteral("Сохранить PDF..."), this);
    auto* zoomOut = new QPushButton(QStringLiteral("−"), this);
    auto* zoomIn = new QPushButton(QStringLiteral("+"), this);
    auto* fitWidth = new QPushButton(QStringLiteral("По ширине"), this);
    auto* wholePage = new QPushButton(QStringLiteral("Страница целиком"), this);
    closeButton = new QPushButton(QStringLiteral("Закрыть"), this);
    // Without auto-default, Enter in the dialog does not press the first button, which would start
    // printing.
    for (QPushButton* b : {printButton, pdfButton, zoomOut, zoomIn, fitWidth, wholePage, closeButton}) b->setAutoDefault(false);
    zoomOut->setFixedWidth(32);
    zoomIn->setFixedWidth(32);
    bar->addWidget(printButton);
    bar->addWidget(pdfButton);
    bar->addSpacing(20);
    bar->addWidget(zoomOut);
    bar->addWidget(zoomIn);
    bar->addWidget(fitWidth);
    bar->addWidget(wholePage);
    bar->addStretch();
    bar->addWidget(closeButton);
    layout->addLayout(bar);
    // The preview draws on printer_, whose page size and orientation load() sets.
    preview = new QPrintPreviewWidget(&printer_, this);
    layout->addWidget(preview, 1);

    // The pages are read from the form on each request, so after the pages are rebuilt, load()
    // shows the new ones.
    connect(preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { report::paintAll(*p, report_.printed); });
    connect(printButton, &QPushButton::clicked, this, &ReportPreviewView::print);
    connect(pdfButton, &QPushButton::clicked, this, &ReportPreviewView::choosePdf);
    connect(zoomIn, &QPushButton::clicked, preview, [this] { preview->zoomIn(); });
    connect(zoomOut, &QPushButton::clicked, preview, [this] { preview->zoomOut(); });
    connect(fitWidth, &QPushButton::clicked, preview, &QPrintPreviewWidget::fitToWidth);
    connect(wholePage, &QPushButton::clicked, preview, &QPrintPreviewWidget::fitInView);
    // Close rejects the dialog, which ends its modal run.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(1200, 760);
}

void ReportPreviewView::load() {
    FormView::load();
    // The page is set before updatePreview, so the preview sheets have the document's size and
    // orientation.
    report::setUpPrinter(printer_, report_.printed);
    preview->setOrientation(report_.printed.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    preview->updatePreview();
    preview->fitToWidth();
}

void ReportPreviewView::showEvent(QShowEvent* event) {
    FormView::showEvent(event);
    // The window is maximised when shown, which changes its width, so the preview is fitted to the
    // width again.
    setWindowState(windowState() | Qt::WindowMaximized);
    preview->fitToWidth();
}

void ReportPreviewView::print() {
    QPrinter printer(QPrinter::HighResolution);
    // Setting the page first makes the dialog open on A4 in the document's orientation.
    report::setUpPrinter(printer, report_.printed);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (dialog.exec() != QDialog::Accepted) return;
    // The dialog may change page settings, and paintPage assumes a full A4 sheet with zero
    // margins, so the page is set again before painting.
    report::setUpPrinter(printer, report_.printed);
    if (!report::paintAll(printer, report_.printed))
        logic.ui().error(QStringLiteral("Принтер не принял отчет."));
}

bool ReportPreviewView::savePdf(const QString& path) {
    // On failure the user gets a message with the path in native separators.
    if (report::writePdf(report_.printed, path)) return true;
    logic.ui().error(QStringLiteral("Файл %1 не записан.").arg(QDir::toNativeSeparators(path)));
    return false;
}

void ReportPreviewView::choosePdf() {
    // The folder is created so the file dialog opens in a folder that exists.
    QDir().mkpath(SpreadsheetWriter::folder());
    const QString suggested = QDir(SpreadsheetWriter::folder()).filePath(logic.Caption + QStringLiteral(".pdf"));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить PDF"), suggested,
                                                      QStringLiteral("PDF (*.pdf)"));
    // An empty path means the user cancelled.
    if (!path.isEmpty()) savePdf(path);
}
