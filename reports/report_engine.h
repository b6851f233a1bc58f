#pragma once
// A small banded report engine: a layout names its columns and bands (report header, group headers
// and footers on a field, the detail line, report footer); building it over the rows of a data set
// gives the printed pages, band by band, with group and grand sums and the page footer. Everything
// here is measured in millimetres and needs no screen; painting the pages is reports/report_paint.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class DataSet;

namespace report {

// Number masks: "#0.000", "#0.00", "#0"; None prints a number as it stands.
enum class Mask { None, Three, Two, Zero };
QString masked(double value, Mask mask);
// A stored value printed without a mask: "12.5000" as "12,5", a text as it is.
QString asStands(const QString& stored);

enum class Align { Left, Right, Center };

// One row of the data set while a band is printed.
class Row {
public:
    Row(const DataSet& ds, int row) : ds_(ds), row_(row) {}
    QString text(const QString& field) const;
    double number(const QString& field) const;

private:
    const DataSet& ds_;
    int row_;
};

struct Column {
    double x = 0, width = 0;  // from the left margin, mm
    Align align = Align::Left;
};

// What a band prints in one column (or, with column -1, across the whole line).
struct Item {
    enum class Kind { Text, Field, Expression, Sum } kind = Kind::Text;
    int column = -1;
    QString text;                                   // Text: the words; Field: the field's name
    std::function<QString(const Row&)> expression;  // Expression: the text from the row
    std::function<double(const Row&)> summand;      // Sum: what each row adds
    Mask mask = Mask::None;
    double indent = 0;  // mm, for texts across the line

    static Item label(int column, const QString& text);
    static Item line(const QString& text, double indent = 0);  // across the whole line
    static Item field(int column, const QString& name, Mask mask = Mask::None);
    static Item lineField(const QString& name, double indent = 0);
    static Item expr(int column, std::function<QString(const Row&)> f);
    static Item sum(int column, const QString& field, Mask mask = Mask::None);
    static Item sumOf(int column, std::function<double(const Row&)> f, Mask mask = Mask::None);
};

struct Band {
    std::vector<Item> items;
    double height = 5;
    bool bold = false;
    bool boxed = false;      // a frame around the band
    bool ruleAbove = false;  // a thin line over it
};

// A group restarts whenever its field (or, when given, its key) changes from one row to the next.
struct Group {
    QString field;
    std::function<QString(const Row&)> key;
    Band header;
    std::vector<Band> footer;
};

struct Layout {
    bool landscape = false;
    std::vector<Column> columns;
    std::vector<Band> reportHeader;
    std::vector<Group> groups;  // outermost first
    Band detail;
    std::vector<Band> reportFooter;
};

enum class BandKind { ReportHeader, GroupHeader, Detail, GroupFooter, ReportFooter, PageFooter };

struct PrintedCell {
    QString text;
    double x = 0, width = 0;
    Align align = Align::Left;
};

struct PrintedBand {
    BandKind kind = BandKind::Detail;
    int level = 0;  // group level from 1 for group bands
    double y = 0, height = 0;
    bool bold = false, boxed = false, ruleAbove = false;
    std::vector<PrintedCell> cells;
    // "kind|text|text..." for tests and logs: RH, GH1, D, GF1, RF, PF.
    QString describe() const;
};

struct Page {
    std::vector<PrintedBand> bands;
};

struct Printed {
    // A4, 10 mm margins on every side.
    static constexpr double kMargin = 10;
    bool landscape = false;
    double width = 210, height = 297;
    std::vector<Page> pages;
    // Every band but the page footers, in print order, described.
    QStringList lines() const;
};

// Lays the rows (the data set's visible rows, in their order) out on A4 pages.
Printed build(const Layout& layout, const DataSet& rows);

// Texts the layouts share.
QString kindText(const QString& naimen);   // "Готовая продукция" for 0, else "Заготовки"
QString colourText(const QString& color);  // " (грунт)", " (RAL: n)", or ""

}  // namespace report
