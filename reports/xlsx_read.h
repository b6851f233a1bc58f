#pragma once
// Tests read a written workbook back: the first sheet's cells (text or number, bold) and column
// widths, taken from the files inside the .xlsx with `unzip`.
#include <QMap>
#include <QString>
#include <QStringList>

struct XlsxCell {
    QString value;        // the text, or the number as stored ("12.5")
    bool number = false;  // a number cell
    bool bold = false;
    bool textFormat = false;  // number format "@"
};

struct XlsxSheet {
    bool ok = false;
    QMap<QString, XlsxCell> cells;  // by reference: "A1", "AG3"
    QMap<int, double> widths;       // by column from 1, only columns given a width
    int rows = 0;                   // the last row holding a cell
    XlsxCell cell(int column, int row) const { return cells.value(ref(column, row)); }
    static QString ref(int column, int row);
};

XlsxSheet readFirstSheet(const QString& path);
