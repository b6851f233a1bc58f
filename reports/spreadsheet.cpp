/*
 * Writes exports into xlsx workbooks through libxlsxwriter and hands finished files to a desktop
 * opener. A writer holds one workbook and its single worksheet at a time. open creates a uniquely
 * named file, and write puts each non-empty text in as a number or a string, using cached formats
 * and recording fitted column widths. close applies those widths before the library writes the
 * file. The folder override and the opener are process-wide statics shared by every writer.
 */
#include "reports/spreadsheet.h"

#include <xlsxwriter.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstdlib>

#include "data/ui.h"

namespace {

// Empty until setFolder is called, and an empty value makes folder() fall back to its default.
QString& folderSetting() {
    static QString folder;
    return folder;
}

// A file name may not carry a path separator; the captions never do, but a name stays a name.
QString fileSafe(QString name) {
    // Each separator or wildcard character becomes an underscore, so "A/B: C" turns into "A_B_ C".
    static const QRegularExpression bad(QStringLiteral(R"([/\\:*?"<>|])"));
    return name.replace(bad, QStringLiteral("_")).trimmed();
}

}  // namespace

QString cellFailureText(int sheet, int column, int row) {
    return QStringLiteral("Ошибка при записи: лист %1, столбец %2, строка %3").arg(sheet).arg(column).arg(row);
}

SpreadsheetWriter::SpreadsheetWriter(Ui& ui, QString name) : ui_(ui), name_(std::move(name)) {}

// A workbook never shown is still written out: what was exported stays on disk.
SpreadsheetWriter::~SpreadsheetWriter() { close(); }

// Uses the set folder first, then the documents location, then the home folder, adding the exports
// subfolder to either of the latter two.
QString SpreadsheetWriter::folder() {
    if (!folderSetting().isEmpty()) return folderSetting();
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) docs = QDir::homePath();
    return QDir(docs).filePath(QStringLiteral("QOR.ERP экспорт"));
}

void SpreadsheetWriter::setFolder(const QString& folder) { folderSetting() = folder; }

std::function<bool(const QString&)>& SpreadsheetWriter::opener() {
    static std::function<bool(const QString&)> open;
    return open;
}

bool SpreadsheetWriter::readsAsNumber(const QString& text, double* value) {
    // Optional sign, digits, at most one decimal comma, and at least one digit.
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    int digits = 0, significant = 0;
    bool comma = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ++digits;
            // Leading zeros do not count: in "007" only the 7 is significant, so up to fifteen
            // significant digits may follow any number of zeros.
            if (significant > 0 || c != u'0') ++significant;
        } else if (c == u',' && !comma) {
            comma = true;
        } else {
            return false;
        }
    }
    // A sign or comma alone, such as "-" or ",", has no digit and is refused, while a trailing
    // comma as in "12," is accepted.
    if (digits == 0 || significant > 15) return false;
    if (value) {
        // Every character has already been checked as ASCII, so the Latin-1 copy is exact, and the
        // comma becomes a point for strtod.
        QByteArray latin = text.toLatin1();
        latin.replace(',', '.');
        *value = std::strtod(latin.constData(), nullptr);
        // "-0" parses to negative zero, which compares equal to 0, so this assignment stores
        // positive zero.
        if (*value == 0) *value = 0;  // no negative zero in a cell
    }
    return true;
}

double SpreadsheetWriter::fittedWidth(const QString& text, bool bold) {
    // Widths count characters of the standard font; bold letters are about a tenth wider, and a
    // little room keeps the text off the grid line.
    const double chars = double(text.size()) * (bold ? 1.1 : 1.0);
    // For example, bold "Март 2024" has 9 characters, giving 9 × 1.1 + 1 = 10.9, and 255 is the
    // cap.
    return std::min(255.0, chars + 1.0);
}

int SpreadsheetWriter::open() {
    // The previous workbook is finished here, so its write errors are reported before the new one
    // starts.
    if (book_) finish();
    if (!QDir().mkpath(folder())) {
        // Without a folder there is nowhere to put a workbook: both messages, as when the spreadsheet
        // program cannot be started.
        ui_.error(kCannotStartSpreadsheet);
        ui_.error(kCannotOpenWorkbook);
        return -1;
    }
    const QDir dir(folder());
    const QString stem = fileSafe(name_) + QLatin1Char(' ') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString path = dir.filePath(stem + QStringLiteral(".xlsx"));
    // A name already taken gets " (2)", then " (3)" and so on, so two opens within the same second
    // get different files.
    for (int n = 2; QFile::exists(path); ++n) path = dir.filePath(QStringLiteral("%1 (%2).xlsx").arg(stem).arg(n));
    {
        // The workbook is written when it is finished; make sure now that the file can be made at all.
        QFile probe(path);
        // The probe leaves an empty file behind, which also claims the name for later opens until
        // the library writes the workbook.
        if (!probe.open(QIODevice::WriteOnly)) {
            ui_.error(kCannotOpenWorkbook);
            return -1;
        }
    }
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    const QByteArray encoded = QFile::encodeName(path);
    book_ = workbook_new_opt(encoded.constData(), &options);
    sheet_ = book_ ? workbook_add_worksheet(book_, nullptr) : nullptr;
    if (!sheet_) {
        if (book_) workbook_close(book_);
        book_ = nullptr;
        // The probed empty file is removed, so a failed open leaves nothing on disk.
        QFile::remove(path);
        ui_.error(kCannotOpenWorkbook);
        return -1;
    }
    path_ = path;
    everOpened_ = true;
    return 1;
}

lxw_format* SpreadsheetWriter::format(bool asText, bool bold) {
    if (!asText && !bold) return nullptr;
    // Key bits are 1 for text and 2 for bold, giving 1, 2 or 3; plain cells need no format and get
    // null.
    const int key = (asText ? 1 : 0) | (bold ? 2 : 0);
    auto it = formats_.find(key);
    if (it != formats_.end()) return it->second;
    lxw_format* f = workbook_add_format(book_);
    if (asText) format_set_num_format_index(f, 49);  // the built-in text format "@"
    if (bold) format_set_bold(f);
    formats_[key] = f;
    return f;
}

int SpreadsheetWriter::cellFailure(int sheet, int column, int row, const QString& caption) {
    ui_.message(cellFailureText(sheet, column, row), caption, Icon::Error);
    return -1;
}

int SpreadsheetWriter::writeCell(int sheet, int column, int row, const QString& text) {
    return write(sheet, column, row, text, false, false, false, false);
}

int SpreadsheetWriter::writeFormattedCell(int sheet, int column, int row, const QString& text, bool asText,
                                          bool fitColumn, bool bold) {
    return write(sheet, column, row, text, asText, fitColumn, bold, true);
}

int SpreadsheetWriter::write(int sheet, int column, int row, const QString& text, bool asText, bool fit, bool bold,
                             bool formatted) {
    // An empty text succeeds before any other check, even when no workbook is open.
    if (text.isEmpty()) return 1;
    if (!sheet_ || sheet != 1) return cellFailure(sheet, column, row, kBadSheetCaption);
    if (row < 1 || row > LXW_ROW_MAX || column < 1 || column > LXW_COL_MAX)
        return cellFailure(sheet, column, row, kCellFailureCaption);
    lxw_format* f = formatted ? format(asText, bold) : nullptr;
    // Callers count from 1 and the library from 0, so column 1, row 1 is cell (0, 0).
    const lxw_row_t r = lxw_row_t(row - 1);
    const lxw_col_t c = lxw_col_t(column - 1);
    double number = 0;
    lxw_error e;
    // writeCell always passes asText false, so it turns "12,5" into the number 12.5.
    if (!asText && readsAsNumber(text, &number)) {
        e = worksheet_write_number(sheet_, r, c, number, f);
    } else {
        const QByteArray utf8 = text.toUtf8();
        e = worksheet_write_string(sheet_, r, c, utf8.constData(), f);
    }
    if (e != LXW_NO_ERROR) return cellFailure(sheet, column, row, kCellFailureCaption);
    // A width is recorded only after a successful write and keeps the column's maximum; a new
    // column starts from zero.
    if (fit) {
        double& w = widths_[column - 1];
        w = std::max(w, fittedWidth(text, bold));
    }
    return 1;
}

int SpreadsheetWriter::close() {
    if (!book_) return LXW_NO_ERROR;
    // Widths are applied while the workbook is still open. Afterwards every pointer and cache is
    // reset, because the formats belong to the closed workbook and a later write must find no
    // sheet.
    for (const auto& [column, width] : widths_)
        worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), width, nullptr);
    const lxw_error e = workbook_close(book_);
    book_ = nullptr;
    sheet_ = nullptr;
    formats_.clear();
    widths_.clear();
    return e;
}

bool SpreadsheetWriter::finish() {
    const auto e = lxw_error(close());
    if (e != LXW_NO_ERROR) {
        ui_.error(QStringLiteral("Файл %1 не записан: %2").arg(QDir::toNativeSeparators(path_),
                                                                 QString::fromUtf8(lxw_strerror(e))));
        return false;
    }
    return true;
}

int SpreadsheetWriter::show(bool visible) {
    // When hidden, the workbook stays open for more cells; only a visible show closes it.
    if (!everOpened_ || !visible) return 1;
    if (!finish()) return -1;
    if (opener() && opener()(path_)) return 1;
    ui_.message(QStringLiteral("Нет программы, которая открыла бы таблицу. Файл сохранен:\n%1")
                    .arg(QDir::toNativeSeparators(path_)),
                QStringLiteral("Сообщение"), Icon::Information);
    return 1;
}
