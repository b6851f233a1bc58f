/*
 * Draws a built Printed document with QPainter. paintPage converts each band and cell from
 * millimetres into device dots using a dots-per-millimetre factor. Three entry points feed it:
 * paintAll for a printer, writePdf for a PDF printer and pageImage for an in-memory image.
 * Printers must go through setUpPrinter first, so that the sheet is A4 with zero margins: band
 * positions are measured from the sheet's edge, and the layout adds its own margin
 * (Printed::kMargin).
 */
#include "reports/report_paint.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace report {

namespace {

constexpr double kPadding = 0.8;  // mm between a cell's text and its edges

// The final return covers values outside the three enumerators.
Qt::Alignment alignment(Align a) {
    switch (a) {
    case Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Bands 7.5 mm or taller get 10.5 pt and lower ones 8 pt. QFont(f, device) ties the font to the
// device, so metrics and elision match that device's resolution.
QFont bandFont(const PrintedBand& band, QPaintDevice* device) {
    QFont f(QStringLiteral("DejaVu Sans"));
    // Title lines are taller and printed larger than the lines of figures.
    f.setPointSizeF(band.height >= 7.5 ? 10.5 : 8);
    f.setBold(band.bold);
    return QFont(f, device);
}

}  // namespace

void setUpPrinter(QPrinter& printer, const Printed& doc) {
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                      doc.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

void paintPage(QPainter& painter, const Printed& doc, int page, double mm) {
    // A page index outside the document draws nothing.
    if (page < 0 || page >= int(doc.pages.size())) return;
    const double left = Printed::kMargin * mm;
    const double contentWidth = (doc.width - 2 * Printed::kMargin) * mm;
    painter.save();
    // The pen is at least one dot wide: at 40 dpi, 0.15 mm is about 0.24 dots and becomes 1.
    painter.setPen(QPen(Qt::black, std::max(1.0, 0.15 * mm)));
    for (const PrintedBand& band : doc.pages[size_t(page)].bands) {
        const QRectF area(left, band.y * mm, contentWidth, band.height * mm);
        if (band.ruleAbove) {
            // save/restore keeps the grey pen to this one rule; the black pen stays for boxes.
            painter.save();
            painter.setPen(QPen(QColor(170, 170, 170), std::max(1.0, 0.1 * mm)));
            painter.drawLine(area.topLeft(), area.topRight());
            painter.restore();
        }
        // The box sits 0.3 mm inside the band's top and bottom, so boxed bands that follow each
        // other keep a gap between their outlines.
        if (band.boxed) painter.drawRect(area.adjusted(0, 0.3 * mm, 0, -0.3 * mm));
        painter.setFont(bandFont(band, painter.device()));
        const QFontMetricsF metrics(painter.font());
        for (const PrintedCell& cell : band.cells) {
            if (cell.text.isEmpty()) continue;
            // cell.x is measured from the left margin, and kPadding is taken off each side. A cell
            // at 60 mm, 30 mm wide, gets text from 60.8 mm over 28.4 mm. Text too wide is cut with
            // an ellipsis and never wraps.
            const QRectF box(left + (cell.x + kPadding) * mm, area.top(), (cell.width - 2 * kPadding) * mm, area.height());
            painter.drawText(box, int(alignment(cell.align)), metrics.elidedText(cell.text, Qt::ElideRight, box.width()));
        }
    }
    painter.restore();
}

bool paintAll(QPrinter& printer, const Printed& doc) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Dots per millimetre come from the device, e.g. 600 dpi / 25.4 = 23.62.
    const double mm = printer.resolution() / 25.4;
    for (int p = 0; p < int(doc.pages.size()); ++p) {
        // newPage only goes between pages; calling it before the first would leave a blank sheet.
        if (p > 0) printer.newPage();
        paintPage(painter, doc, p, mm);
    }
    // The result of end() tells whether the printer finished the job.
    return painter.end();
}

bool writePdf(const Printed& doc, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUpPrinter(printer, doc);
    return paintAll(printer, doc);
}

QImage pageImage(const Printed& doc, int page, int dotsPerInch) {
    const double mm = dotsPerInch / 25.4;
    // Rounded to the nearest dot: a 210 × 297 mm page at 110 dpi gives 909 × 1286.
    QImage image(QSize(int(doc.width * mm + 0.5), int(doc.height * mm + 0.5)), QImage::Format_RGB32);
    // Stores the resolution in the image, e.g. 110 / 0.0254 = 4330 dots per metre.
    image.setDotsPerMeterX(int(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(int(dotsPerInch / 0.0254));
    // A new QImage is not initialised, so the white fill serves as the paper.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, doc, page, mm);
    return image;
}

}  // namespace report
