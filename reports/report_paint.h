#pragma once
// Painting built report pages: on a printer (preview and print), into a PDF file, or into an image.
#include <QImage>
#include <QString>

#include "reports/report_engine.h"

class QPainter;
class QPrinter;

namespace report {

// A4 in the layout's orientation, the whole sheet addressable (the layout keeps its own margins).
void setUpPrinter(QPrinter& printer, const Printed& doc);
// Every page, one after the other, on a printer set up as above; false when the printer cannot be used.
bool paintAll(QPrinter& printer, const Printed& doc);
// One page on a painter whose device has `dotsPerMm` dots per millimetre.
void paintPage(QPainter& painter, const Printed& doc, int page, double dotsPerMm);
bool writePdf(const Printed& doc, const QString& path);
QImage pageImage(const Printed& doc, int page, int dotsPerInch = 110);

}  // namespace report
