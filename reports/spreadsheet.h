#pragma once
// The spreadsheet writer the exports go through: "open" starts a new workbook file, cells are
// written one by one, "show" finishes the file and hands it to the desktop's spreadsheet program.
// Every operation shows its own messages and answers 1 for success, -1 for failure.
//
// The file is written with libxlsxwriter in constant-memory mode, so an export of any length keeps
// only the current row in memory; cells must therefore come row by row (a cell of a row above the
// current one is refused like any other cell that cannot be written).
#include <QString>
#include <functional>
#include <map>

class Ui;
struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class SpreadsheetWriter {
public:
    // `name` names the files (the window's caption): "{name} {date} {time}.xlsx".
    SpreadsheetWriter(Ui& ui, QString name);
    ~SpreadsheetWriter();
    SpreadsheetWriter(const SpreadsheetWriter&) = delete;
    SpreadsheetWriter& operator=(const SpreadsheetWriter&) = delete;

    // A new workbook in the export folder. A workbook opened before and not shown is finished first.
    int open();
    // Puts the text into one cell (sheet, column and row from 1). An empty text writes nothing.
    int writeCell(int sheet, int column, int row, const QString& text);
    // The same with formatting: as text (no number is made of it), fit the column to the texts
    // written into it, bold.
    int writeFormattedCell(int sheet, int column, int row, const QString& text, bool asText, bool fitColumn,
                           bool bold);
    // Visible: finishes the file and opens it with the desktop's spreadsheet program, or says where it
    // is when nothing can open it. Nothing happens before the first open, nor when hidden.
    int show(bool visible);

    // The file of the current (or last) workbook.
    QString path() const { return path_; }
    bool opened() const { return everOpened_; }

    // Where workbooks go: a folder of exports under the user's documents unless set.
    static QString folder();
    static void setFolder(const QString& folder);
    // Opens a finished file with the desktop's program; false when none can. The program installs
    // the desktop's; without it every file is only reported.
    static std::function<bool(const QString& path)>& opener();

    // A text that a person typing it into a cell would get as a number: optional sign, digits with at
    // most one decimal comma, at most 15 significant digits (more would lose digits in a number cell).
    static bool readsAsNumber(const QString& text, double* value = nullptr);
    // The column width (in characters of the standard font) that fits a text.
    static double fittedWidth(const QString& text, bool bold);

private:
    int write(int sheet, int column, int row, const QString& text, bool asText, bool fit, bool bold, bool formatted);
    int cellFailure(int sheet, int column, int row, const QString& caption);
    bool finish();  // closes the file; a failure is told
    int close();    // closes the file; the library's error code
    lxw_format* format(bool asText, bool bold);

    Ui& ui_;
    QString name_;
    QString path_;
    bool everOpened_ = false;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::map<int, lxw_format*> formats_;  // by (asText, bold)
    std::map<int, double> widths_;        // fitted width by column (0-based)
};

// Texts of the writer's messages.
inline const QString kCannotStartSpreadsheet = QStringLiteral("Невозможно открыть Microsoft Excel.");
inline const QString kCannotOpenWorkbook = QStringLiteral("Ошибка открытия файла Microsoft Excel.");
inline const QString kBadSheetCaption = QStringLiteral("Ошибочный номер листа Microsoft Excel");
inline const QString kCellFailureCaption = QStringLiteral("Ошибка Microsoft Excel");
// "Ошибка при записи: лист {sheet}, столбец {column}, строка {row}"
QString cellFailureText(int sheet, int column, int row);
