/*
 * Formats numbers for print and lays out a banded report over a data set. Builder walks the rows
 * once. It compares group keys with the previous row's, closes the footers of changed groups from
 * the innermost outward, opens new headers, adds each row into the running sums of every level,
 * then places the detail band. place tracks the vertical position and starts a new page when a
 * band would cross the bottom limit. Page footers are added only after all bands are placed,
 * because each one shows the total page count.
 */
#include "reports/report_engine.h"

#include <QRegularExpression>
#include <cmath>

#include "data/dataset.h"
#include "data/number_text.h"
#include "data/sql_text.h"

namespace report {

// Scales to whole units of the last place, rounds, then inserts the comma. Example: 2.675 with Two
// becomes 267.5 after scaling, rounds away from zero to 268, and prints as "2,68". 0.05 with Two
// becomes "5", is padded to "005", and prints as "0,05".
QString masked(double value, Mask mask) {
    if (mask == Mask::None) return sql::formatComputed(value);
    const int places = mask == Mask::Three ? 3 : mask == Mask::Two ? 2 : 0;
    // Sums of stored decimals carry binary noise far below the last printed place; it is removed
    // first, so that an exact half (2.675) rounds away from zero as the printed form always did.
    long double scaled = (long double)value * std::pow(10.0L, places);
    // Rounding to six places below the last printed one cancels noise such as 267.4999999 before
    // the main round.
    scaled = std::round(scaled * 1e6L) / 1e6L;
    long double whole = std::round(scaled);
    // std::round can return -0, for example -0.001 with Two, and this sets it to +0 so the sign
    // test below is false.
    if (whole == 0) whole = 0;  // no "-0,00"
    const bool negative = whole < 0;
    QString digits = QString::number(qint64(std::fabs((double)whole)));
    if (places > 0) {
        // Left padding leaves at least one digit before the comma.
        if (digits.size() <= places) digits = QString(places - digits.size() + 1, QLatin1Char('0')) + digits;
        digits.insert(digits.size() - places, QLatin1Char(','));
    }
    return negative ? QLatin1Char('-') + digits : digits;
}

QString asStands(const QString& stored) {
    // Only plain decimals pass: an optional minus, digits and an optional dot with more digits.
    // Text, "1e5" and "12,5" are returned as they are.
    static const QRegularExpression numeric(QStringLiteral(R"(^-?\d+(\.\d+)?$)"));
    return numeric.match(stored).hasMatch() ? displayNumber(stored) : stored;
}

// An unknown field gives an empty string rather than an error.
QString Row::text(const QString& field) const {
    const int c = ds_.columnIndex(field);
    return c < 0 ? QString() : ds_.cell(row_, c);
}

double Row::number(const QString& field) const { return text(field).toDouble(); }

Item Item::label(int column, const QString& text) {
    Item i;
    i.column = column;
    i.text = text;
    return i;
}

// Column -1 makes the text span the line from indent to the right edge of the content.
Item Item::line(const QString& text, double indent) {
    Item i = label(-1, text);
    i.indent = indent;
    return i;
}

Item Item::field(int column, const QString& name, Mask mask) {
    Item i;
    i.kind = Kind::Field;
    i.column = column;
    i.text = name;
    i.mask = mask;
    return i;
}

Item Item::lineField(const QString& name, double indent) {
    Item i = field(-1, name);
    i.indent = indent;
    return i;
}

Item Item::expr(int column, std::function<QString(const Row&)> f) {
    Item i;
    i.kind = Kind::Expression;
    i.column = column;
    i.expression = std::move(f);
    return i;
}

// The field name is captured by value, so the summand stays valid after the caller's string is
// gone.
Item Item::sum(int column, const QString& field, Mask mask) {
    return sumOf(column, [field](const Row& r) { return r.number(field); }, mask);
}

Item Item::sumOf(int column, std::function<double(const Row&)> f, Mask mask) {
    Item i;
    i.kind = Kind::Sum;
    i.column = column;
    i.summand = std::move(f);
    i.mask = mask;
    return i;
}

QString PrintedBand::describe() const {
    QString s;
    switch (kind) {
    case BandKind::ReportHeader: s = QStringLiteral("RH"); break;
    case BandKind::GroupHeader: s = QStringLiteral("GH%1").arg(level); break;
    case BandKind::Detail: s = QStringLiteral("D"); break;
    case BandKind::GroupFooter: s = QStringLiteral("GF%1").arg(level); break;
    case BandKind::ReportFooter: s = QStringLiteral("RF"); break;
    case BandKind::PageFooter: s = QStringLiteral("PF"); break;
    }
    for (const PrintedCell& c : cells) s += QLatin1Char('|') + c.text;
    return s;
}

// Page footers are left out, so these lines do not change when pagination changes.
QStringList Printed::lines() const {
    QStringList out;
    for (const Page& p : pages)
        for (const PrintedBand& b : p.bands)
            if (b.kind != BandKind::PageFooter) out << b.describe();
    return out;
}

// Only a value that is exactly "0" after trimming gives "Готовая продукция"; an empty value or
// anything else gives "Заготовки".
QString kindText(const QString& naimen) {
    return naimen.trimmed() == QLatin1String("0") ? QStringLiteral("Готовая продукция") : QStringLiteral("Заготовки");
}

// Non-numeric text reads as 0, and 0 or a negative gives an empty string. For example, "5" gives "
// (RAL: 5)".
QString colourText(const QString& color) {
    const qint64 n = color.trimmed().toLongLong();
    if (n == 1) return QStringLiteral(" (грунт)");
    if (n > 1) return QStringLiteral(" (RAL: %1)").arg(n);
    return QString();
}

namespace {

// The height kept free at the bottom of each page for the page footer.
constexpr double kPageFooterHeight = 6;

class Builder {
public:
    // In portrait the content width is 210 - 2×10 = 190, and bands must end by 297 - 10 - 6 = 281.
    // Landscape swaps the page sides first. sums_ has slot 0 for the report plus one slot per
    // group.
    Builder(const Layout& layout, const DataSet& rows) : layout_(layout), rows_(rows) {
        out_.landscape = layout.landscape;
        if (layout.landscape) std::swap(out_.width, out_.height);
        contentWidth_ = out_.width - 2 * Printed::kMargin;
        bottom_ = out_.height - Printed::kMargin - kPageFooterHeight;
        out_.pages.emplace_back();
        y_ = Printed::kMargin;
        sums_.resize(layout.groups.size() + 1);
        reset(0);
    }

    // Order is report header, then per row any group closes and opens, accumulation and the detail
    // band, then the last groups, the report footer and the page footers.
    Printed run() {
        for (const Band& b : layout_.reportHeader) place(render(b, BandKind::ReportHeader, 0, nullptr));
        const int groups = int(layout_.groups.size());
        std::vector<QString> keys(static_cast<size_t>(groups));
        const int n = rows_.recordCount();
        for (int r = 0; r < n; ++r) {
            const Row row(rows_, r);
            // The default, equal to the group count, means no group changed. On row 0 the loop
            // breaks at g = 0, so every group opens.
            int changed = groups;
            for (int g = 0; g < groups; ++g) {
                // Stops at the outermost changed group. Every inner group restarts too, even if
                // its own key stayed the same.
                if (r == 0 || keyOf(g, row) != keys[size_t(g)]) {
                    changed = g;
                    break;
                }
            }
            // The footers print with the previous row, the last one in the group. For example,
            // with keys (x,1) then (x,2), changed is 1, so only the inner group closes and
            // reopens.
            if (r > 0) closeGroups(changed, Row(rows_, r - 1));
            for (int g = changed; g < groups; ++g) {
                keys[size_t(g)] = keyOf(g, row);
                reset(g + 1);
                // The detail height is passed as keepWith, so a header is never left alone at the
                // bottom of a page.
                place(render(layout_.groups[size_t(g)].header, BandKind::GroupHeader, g + 1, &row),
                      layout_.detail.height);
            }
            // Sums include the current row before any later footer prints.
            accumulate(row);
            place(render(layout_.detail, BandKind::Detail, 0, &row));
        }
        // With no rows no group band appears, and the report footer sums stay 0.
        if (n > 0) closeGroups(0, Row(rows_, n - 1));
        for (size_t i = 0; i < layout_.reportFooter.size(); ++i)
            place(render(layout_.reportFooter[i], BandKind::ReportFooter, 0, nullptr, &sums_[0][i]));
        pageFooters();
        return std::move(out_);
    }

private:
    QString keyOf(int g, const Row& row) const {
        const Group& group = layout_.groups[size_t(g)];
        return group.key ? group.key(row) : row.text(group.field);
    }
    // Sums of each footer band's items, by level (0 the report, g the group g).
    using BandSums = std::vector<double>;
    // Level 0 is the report footer and level g is the footer of group g-1 in the layout's list.
    const std::vector<Band>& footers(int level) const {
        return level == 0 ? layout_.reportFooter : layout_.groups[size_t(level - 1)].footer;
    }
    void reset(int level) {
        sums_[size_t(level)].clear();
        for (const Band& b : footers(level)) sums_[size_t(level)].push_back(BandSums(b.items.size(), 0.0));
    }
    // Each row adds to every level's Sum items at once. Only reset clears a level, when its group
    // restarts.
    void accumulate(const Row& row) {
        for (size_t level = 0; level < sums_.size(); ++level) {
            const std::vector<Band>& bands = footers(int(level));
            for (size_t b = 0; b < bands.size(); ++b)
                for (size_t i = 0; i < bands[b].items.size(); ++i)
                    if (bands[b].items[i].kind == Item::Kind::Sum) sums_[level][b][i] += bands[b].items[i].summand(row);
        }
    }
    // Innermost groups close first, so nested footers print inside their outer group's footer.
    void closeGroups(int from, const Row& last) {
        for (int g = int(layout_.groups.size()) - 1; g >= from; --g) {
            const std::vector<Band>& bands = layout_.groups[size_t(g)].footer;
            for (size_t b = 0; b < bands.size(); ++b)
                place(render(bands[b], BandKind::GroupFooter, g + 1, &last, &sums_[size_t(g + 1)][b]));
        }
    }

    // A Sum cell takes the running total at its own item index, which matches the BandSums built
    // by reset from the same band. Field and Expression cells stay empty when no row is given, as
    // in the report header and footer.
    PrintedBand render(const Band& band, BandKind kind, int level, const Row* row, const BandSums* sums = nullptr) {
        PrintedBand out;
        out.kind = kind;
        out.level = level;
        out.height = band.height;
        out.bold = band.bold;
        out.boxed = band.boxed;
        out.ruleAbove = band.ruleAbove;
        for (size_t i = 0; i < band.items.size(); ++i) {
            const Item& item = band.items[i];
            PrintedCell cell;
            if (item.column < 0) {
                cell.x = item.indent;
                cell.width = contentWidth_ - item.indent;
            } else {
                const Column& c = layout_.columns[size_t(item.column)];
                cell.x = c.x;
                cell.width = c.width;
                cell.align = c.align;
            }
            switch (item.kind) {
            case Item::Kind::Text: cell.text = item.text; break;
            case Item::Kind::Field:
                if (row) {
                    const QString stored = row->text(item.text);
                    // An empty stored value is never masked, so a missing number prints blank
                    // rather than "0,00".
                    cell.text = item.mask == Mask::None || stored.isEmpty() ? asStands(stored)
                                                                            : masked(stored.toDouble(), item.mask);
                }
                break;
            case Item::Kind::Expression:
                if (row) cell.text = item.expression(*row);
                break;
            case Item::Kind::Sum: cell.text = masked(sums ? (*sums)[i] : 0.0, item.mask); break;
            }
            out.cells.push_back(std::move(cell));
        }
        return out;
    }

    // A band goes on the current page if it fits, else on a new one; a group header keeps at least
    // one line of its group with it.
    void place(PrintedBand band, double keepWith = 0) {
        // The page-break test skips an empty page, so a band taller than the page still lands
        // somewhere instead of opening endless pages.
        if (y_ + band.height + keepWith > bottom_ && !out_.pages.back().bands.empty()) {
            out_.pages.emplace_back();
            y_ = Printed::kMargin;
        }
        band.y = y_;
        y_ += band.height;
        out_.pages.back().bands.push_back(std::move(band));
    }

    // Each page gets "Стр. p из n", right-aligned at the fixed footer position, once n is known.
    void pageFooters() {
        const int count = int(out_.pages.size());
        for (int p = 0; p < count; ++p) {
            PrintedBand f;
            f.kind = BandKind::PageFooter;
            f.y = out_.height - Printed::kMargin - kPageFooterHeight;
            f.height = kPageFooterHeight;
            PrintedCell c;
            c.text = QStringLiteral("Стр. %1 из %2").arg(p + 1).arg(count);
            c.width = contentWidth_;
            c.align = Align::Right;
            f.cells.push_back(c);
            out_.pages[size_t(p)].bands.push_back(std::move(f));
        }
    }

    const Layout& layout_;
    const DataSet& rows_;
    Printed out_;
    double contentWidth_ = 0, bottom_ = 0, y_ = 0;
    std::vector<std::vector<BandSums>> sums_;
};

}  // namespace

Printed build(const Layout& layout, const DataSet& rows) { return Builder(layout, rows).run(); }

}  // namespace report
