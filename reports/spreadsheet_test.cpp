/*
 * Checks SpreadsheetWriter against files read back from disk. It covers which texts become numbers
 * and how formatted cells, bold and fitted widths come out. It also covers how unwritable cells
 * are reported while the export continues, and how open, show, a missing opener and an unusable
 * folder behave. Each expected message is declared on the scripted UI before the call that should
 * show it.
 */
#include "reports/spreadsheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "reports/captured_exports.h"
#include "reports/xlsx_read.h"
#include "scripted_ui.h"

namespace {

// Exports go into a folder of the test's own; opening a file only records it.
class Spreadsheet : public ::testing::Test {
protected:
    CapturedExports exports{QStringLiteral("exports")};
    QTemporaryDir& dir = exports.dir;
    QStringList& opened = exports.opened;
    ScriptedUi ui;
    SpreadsheetWriter writer{ui, QStringLiteral("Табель по времени")};

    // Shows the workbook, requires exactly one file handed to the opener, and reads back the sheet
    // written at writer.path().
    XlsxSheet shown() {
        EXPECT_EQ(writer.show(true), 1);
        EXPECT_EQ(opened.size(), 1);
        return readFirstSheet(writer.path());
    }
};

// "1e5" fails on the letter and "12.5" fails on the point. "12," passes with a trailing comma.
// "00123456789012,34" passes because only its 14 digits after the leading zeros are significant,
// while "12345678901234,56" has 16.
TEST(SpreadsheetNumbers, TextsThatBecomeNumbers) {
    struct Case {
        const char* text;
        bool number;
        double value;
    } cases[] = {
        {"12", true, 12},          {"-7", true, -7},           {"12,5", true, 12.5},  {"0,125", true, 0.125},
        {",5", true, 0.5},         {"+3", true, 3},            {"007", true, 7},      {"-0", true, 0},
        {"12.5", false, 0},        {"1 000", false, 0},        {"12,5,1", false, 0},  {"abc", false, 0},
        {"", false, 0},            {"1e5", false, 0},          {"12,", true, 12},     {"123456789012345", true, 123456789012345.0},
        {"1234567890123456", false, 0},  // a sixteenth digit would be lost in a number cell
        {"00123456789012,34", true, 123456789012.34},  // leading zeros are not significant
        {"12345678901234,56", false, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that a passing text really stored its value, including 0 for
        // "-0".
        double v = -1;
        EXPECT_EQ(SpreadsheetWriter::readsAsNumber(QString::fromUtf8(c.text), &v), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST_F(Spreadsheet, CellsReadBackWithTheirKindBoldAndWidth) {
    ASSERT_EQ(writer.open(), 1);
    EXPECT_TRUE(writer.path().startsWith(dir.filePath(QStringLiteral("exports/Табель по времени "))));
    EXPECT_TRUE(writer.path().endsWith(QStringLiteral(".xlsx")));
    // Formatted as text and bold, this cell stays a string; "31" below is formatted but not as
    // text, so it becomes a bold number.
    EXPECT_EQ(writer.writeFormattedCell(1, 1, 1, QStringLiteral("Март 2024"), true, true, true), 1);
    EXPECT_EQ(writer.writeFormattedCell(1, 2, 2, QStringLiteral("31"), false, true, true), 1);
    // The text format keeps the leading zeros of "0042", and with fitColumn false its column gets
    // no width.
    EXPECT_EQ(writer.writeFormattedCell(1, 3, 2, QStringLiteral("0042"), true, false, false), 1);
    EXPECT_EQ(writer.writeCell(1, 1, 3, QStringLiteral("Иванов Иван Иванович")), 1);
    // "12,5" becomes a number and reads back as "12.5", while "12.5" on the next line stays a
    // string.
    EXPECT_EQ(writer.writeCell(1, 2, 3, QStringLiteral("12,5")), 1);
    EXPECT_EQ(writer.writeCell(1, 3, 3, QStringLiteral("12.5")), 1);
    // Empty texts write nothing, formatted or not.
    EXPECT_EQ(writer.writeCell(1, 4, 3, QString()), 1);
    EXPECT_EQ(writer.writeFormattedCell(1, 5, 3, QString(), true, true, true), 1);

    const XlsxSheet sheet = shown();
    ASSERT_TRUE(sheet.ok);
    struct Expect {
        int column, row;
        const char* value;
        bool number, bold;
    } expected[] = {
        {1, 1, "Март 2024", false, true}, {2, 2, "31", true, true},     {3, 2, "0042", false, false},
        {1, 3, "Иванов Иван Иванович", false, false}, {2, 3, "12.5", true, false}, {3, 3, "12.5", false, false},
    };
    for (const Expect& e : expected) {
        const XlsxCell c = sheet.cell(e.column, e.row);
        EXPECT_EQ(c.value, QString::fromUtf8(e.value)) << e.column << ":" << e.row;
        EXPECT_EQ(c.number, e.number) << e.column << ":" << e.row;
        EXPECT_EQ(c.bold, e.bold) << e.column << ":" << e.row;
    }
    EXPECT_TRUE(sheet.cell(1, 1).textFormat);
    EXPECT_TRUE(sheet.cell(3, 2).textFormat);
    EXPECT_FALSE(sheet.cell(1, 3).textFormat);
    EXPECT_FALSE(sheet.cells.contains(QStringLiteral("D3")));
    EXPECT_FALSE(sheet.cells.contains(QStringLiteral("E3")));
    // Only fitted columns get a width: the widest fitted text of each.
    EXPECT_EQ(sheet.widths.keys(), (QList<int>{1, 2}));
    EXPECT_NEAR(sheet.widths[1], SpreadsheetWriter::fittedWidth(QStringLiteral("Март 2024"), true), 1.0);
    EXPECT_NEAR(sheet.widths[2], SpreadsheetWriter::fittedWidth(QStringLiteral("31"), true), 1.0);
    EXPECT_GT(sheet.widths[1], sheet.widths[2]);
    EXPECT_EQ(opened, QStringList{writer.path()});
}

TEST_F(Spreadsheet, CellsThatCannotBeWrittenAreToldAndTheExportGoesOn) {
    ASSERT_EQ(writer.open(), 1);
    ui.expectMessage(cellFailureText(2, 1, 1), kBadSheetCaption, Icon::Error);
    // Sheet 2 gets the bad-sheet caption, while column 0 and column 16385 fall outside the
    // writer's range and get the cell caption.
    EXPECT_EQ(writer.writeCell(2, 1, 1, QStringLiteral("x")), -1);
    ui.expectMessage(cellFailureText(1, 0, 1), kCellFailureCaption, Icon::Error);
    EXPECT_EQ(writer.writeCell(1, 0, 1, QStringLiteral("x")), -1);
    ui.expectMessage(cellFailureText(1, 16385, 1), kCellFailureCaption, Icon::Error);
    EXPECT_EQ(writer.writeFormattedCell(1, 16385, 1, QStringLiteral("x"), true, true, true), -1);
    EXPECT_EQ(writer.writeCell(1, 1, 5, QStringLiteral("пятая")), 1);
    // Rows go down only: a row above the last one written is refused, not lost silently.
    ui.expectMessage(cellFailureText(1, 1, 4), kCellFailureCaption, Icon::Error);
    EXPECT_EQ(writer.writeCell(1, 1, 4, QStringLiteral("четвертая")), -1);
    // Row 5 is still the current row, so another column of it is accepted.
    EXPECT_EQ(writer.writeCell(1, 2, 5, QStringLiteral("5")), 1);
    const XlsxSheet sheet = shown();
    EXPECT_EQ(sheet.cell(1, 5).value, QStringLiteral("пятая"));
    EXPECT_EQ(sheet.cell(2, 5).value, QStringLiteral("5"));
    // Only the two accepted cells exist, and refused ones left nothing behind.
    EXPECT_EQ(sheet.cells.size(), 2);
    // After the file is finished nothing more can go into it.
    ui.expectMessage(cellFailureText(1, 1, 6), kBadSheetCaption, Icon::Error);
    EXPECT_EQ(writer.writeCell(1, 1, 6, QStringLiteral("x")), -1);
}

TEST_F(Spreadsheet, ShowBeforeOpenDoesNothingAndEachOpenIsANewWorkbook) {
    EXPECT_EQ(writer.show(true), 1);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(writer.path().isEmpty());

    ASSERT_EQ(writer.open(), 1);
    const QString first = writer.path();
    writer.writeCell(1, 1, 1, QStringLiteral("первая"));
    EXPECT_EQ(writer.show(false), 1);  // hidden: still writing
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(writer.open(), 1);       // the first one is finished as it stands
    const QString second = writer.path();
    EXPECT_NE(first, second);
    writer.writeCell(1, 1, 1, QStringLiteral("вторая"));
    writer.show(true);
    EXPECT_EQ(opened, QStringList{second});
    // The first workbook, finished by the second open, still holds its own cell.
    EXPECT_EQ(readFirstSheet(first).cell(1, 1).value, QStringLiteral("первая"));
    EXPECT_EQ(readFirstSheet(second).cell(1, 1).value, QStringLiteral("вторая"));
}

TEST_F(Spreadsheet, WithoutAProgramToOpenItTheFileIsNamed) {
    // A null opener makes show fall back to the information message that names the file.
    SpreadsheetWriter::opener() = nullptr;
    ASSERT_EQ(writer.open(), 1);
    writer.writeCell(1, 1, 1, QStringLiteral("x"));
    ui.expectMessageContaining(QDir::toNativeSeparators(writer.path()), QStringLiteral("Сообщение"), Icon::Information);
    EXPECT_EQ(writer.show(true), 1);
    EXPECT_TRUE(QFile::exists(writer.path()));
}

TEST_F(Spreadsheet, FolderOrWorkbookThatCannotBeMade) {
    // A folder under a plain file cannot be made, whoever runs the test.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    SpreadsheetWriter::setFolder(dir.filePath(QStringLiteral("plain/exports")));
    ui.expectError(kCannotStartSpreadsheet);
    ui.expectError(kCannotOpenWorkbook);
    // mkpath fails, so both errors appear and no workbook is opened.
    EXPECT_EQ(writer.open(), -1);
    EXPECT_EQ(writer.show(true), 1);  // nothing was opened: nothing to show
    EXPECT_TRUE(opened.isEmpty());

    // A folder that exists but takes no new file.
    SpreadsheetWriter::setFolder(QStringLiteral("/proc"));
    ui.expectError(kCannotOpenWorkbook);
    EXPECT_EQ(writer.open(), -1);
    // A failed open leaves no sheet, so writes get the bad-sheet caption.
    ui.expectMessage(cellFailureText(1, 1, 1), kBadSheetCaption, Icon::Error);
    EXPECT_EQ(writer.writeCell(1, 1, 1, QStringLiteral("x")), -1);
}

}  // namespace
