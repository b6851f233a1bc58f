/*
 * Reads back the first worksheet of an .xlsx. Each XML member is extracted through the external
 * unzip tool and parsed with QXmlStreamReader. styles() turns styles.xml into per-index bold and
 * text-format flags, then the shared strings are collected. Finally the sheet's col and c elements
 * fill the widths and cells. A missing sheet1.xml leaves ok false, while missing styles or shared
 * strings only leave those lookups empty.
 */
#include "reports/xlsx_read.h"

#include <QProcess>
#include <QRegularExpression>
#include <QVector>
#include <QXmlStreamReader>

namespace {

// unzip -p writes the member to stdout. A run over 30 seconds, a non-zero exit or an absent member
// all give an empty array.
QByteArray member(const QString& path, const QString& name) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, name});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0) return {};
    return unzip.readAllStandardOutput();
}

struct Style {
    bool bold = false;
    bool text = false;
};

// cellXfs of styles.xml, each with its font's weight and whether its number format is "@" (49).
QVector<Style> styles(const QByteArray& xml) {
    // section names the enclosing block, so font and xf elements count only inside fonts and
    // cellXfs. xf entries of cellStyleXfs are skipped because a cell's s attribute indexes
    // cellXfs.
    QVector<bool> boldFonts;
    QVector<Style> out;
    QXmlStreamReader r(xml);
    QString section;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto name = r.name();
            if (name == QLatin1String("fonts") || name == QLatin1String("cellXfs") ||
                name == QLatin1String("cellStyleXfs"))
                section = name.toString();
            else if (section == QLatin1String("fonts") && name == QLatin1String("font"))
                boldFonts.push_back(false);
            else if (section == QLatin1String("fonts") && name == QLatin1String("b") && !boldFonts.isEmpty())
                boldFonts.back() = true;
            else if (section == QLatin1String("cellXfs") && name == QLatin1String("xf")) {
                Style s;
                // A fontId beyond the fonts read gives a non-bold style.
                const int font = r.attributes().value(QLatin1String("fontId")).toInt();
                s.bold = font < boldFonts.size() && boldFonts[font];
                s.text = r.attributes().value(QLatin1String("numFmtId")).toInt() == 49;
                out.push_back(s);
            }
        } else if (r.isEndElement() &&
                   (r.name() == QLatin1String("fonts") || r.name() == QLatin1String("cellXfs") ||
                    r.name() == QLatin1String("cellStyleXfs"))) {
            section.clear();
        }
    }
    return out;
}

}  // namespace

// Converts a 1-based column to letters: 27 gives A ((27-1)%26=0), then c=26/26=1 gives another A,
// so AA; 33 gives AG. Column 0 yields no letters.
QString XlsxSheet::ref(int column, int row) {
    QString letters;
    for (int c = column; c > 0; c = (c - 1) / 26) letters.prepend(QChar('A' + (c - 1) % 26));
    return letters + QString::number(row);
}

XlsxSheet readFirstSheet(const QString& path) {
    XlsxSheet sheet;
    const QByteArray xml = member(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    if (xml.isEmpty()) return sheet;
    const QVector<Style> style = styles(member(path, QStringLiteral("xl/styles.xml")));
    QByteArray sharedXml = member(path, QStringLiteral("xl/sharedStrings.xml"));
    QStringList shared;
    {
        // Each si opens a new string and every t inside it is appended, so rich-text runs join
        // into one value.
        QXmlStreamReader r(sharedXml);
        while (!r.atEnd()) {
            r.readNext();
            if (r.isStartElement() && r.name() == QLatin1String("si")) shared << QString();
            else if (r.isStartElement() && r.name() == QLatin1String("t") && !shared.isEmpty())
                shared.back() += r.readElementText();
        }
    }
    QXmlStreamReader r(xml);
    QString ref, type;
    XlsxCell cell;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) {
            if (r.isEndElement() && r.name() == QLatin1String("c")) {
                // The cell is stored when its element closes. rows keeps the largest row number,
                // found by stripping the column letters from the reference.
                sheet.cells[ref] = cell;
                const QString digits = QString(ref).remove(QRegularExpression(QStringLiteral("[A-Z]")));
                sheet.rows = std::max(sheet.rows, digits.toInt());
            }
            continue;
        }
        const auto name = r.name();
        if (name == QLatin1String("col")) {
            const int min = r.attributes().value(QLatin1String("min")).toInt();
            const int max = r.attributes().value(QLatin1String("max")).toInt();
            const double width = r.attributes().value(QLatin1String("width")).toDouble();
            // A col element gives the same width to every column from min to max.
            for (int c = min; c <= max; ++c) sheet.widths[c] = width;
        } else if (name == QLatin1String("c")) {
            ref = r.attributes().value(QLatin1String("r")).toString();
            type = r.attributes().value(QLatin1String("t")).toString();
            cell = XlsxCell();
            // A missing s attribute reads as 0, the first xf. An index past the list keeps the
            // default flags.
            const int s = r.attributes().value(QLatin1String("s")).toInt();
            if (s < style.size()) {
                cell.bold = style[s].bold;
                cell.textFormat = style[s].text;
            }
            // No t attribute or t="n" marks a number.
            cell.number = type.isEmpty() || type == QLatin1String("n");
        } else if (name == QLatin1String("v")) {
            const QString v = r.readElementText();
            // For t="s", v is an index into the shared strings, and an index out of range gives an
            // empty value.
            cell.value = type == QLatin1String("s") ? shared.value(v.toInt()) : v;
        } else if (name == QLatin1String("t")) {
            // Inline strings arrive as t elements inside the cell and are appended to its value.
            cell.value += r.readElementText();
        }
    }
    // ok is set even when the sheet holds no cells.
    sheet.ok = true;
    return sheet;
}
