/*
 * Keeps the journal's date, weekend flag and chosen shift kind, and drives the four shared shift
 * lists of the data module from them. Opening the window, picking a date and refreshing all
 * re-read every list with the journal date as parameter "data". Choosing a shift only changes
 * which list is current. The add command and the menu commands hand off to other windows, and the
 * command table links each menu row to the member that runs it.
 */
#include "journal.h"

#include "data/datamodule.h"
#include "data/dataset.h"
#include "shopfloor/work_record.h"
#include "reports/report_window.h"
#include "timesheet/pay_timesheet.h"
#include "timesheet/shift_timesheet.h"

TForm45::TForm45(Forms& f) : Form(f, QStringLiteral("Производство (45)")) {}

// Kinds 1 to 3 each get their own caption; any other value, including 4, gets the overtime
// caption.
QString shiftCaption(int kind) {
    switch (kind) {
    case 1: return QStringLiteral("Смена №1");
    case 2: return QStringLiteral("Смена №2");
    case 3: return QStringLiteral("Смена №3");
    default: return QStringLiteral("Переработка");
    }
}

// Built once on the first call. The view matches its actions to these rows by index, so the order
// matters. Every row here is marked built.
const std::vector<TForm45::MenuCommand>& TForm45::menuCommands() {
    static const std::vector<MenuCommand> commands = {
        {QStringLiteral("Табель"), QStringLiteral("Табель сделка"), &TForm45::onTimesheetPiece, true},
        {QStringLiteral("Табель"), QStringLiteral("Табель хоз. работ"), &TForm45::onTimesheetHousework, true},
        {QStringLiteral("Табель"), QStringLiteral("Табель ср. сдельная"), &TForm45::onTimesheetAveragePiece, true},
        {QStringLiteral("Табель"), QStringLiteral("Общий табель"), &TForm45::onTimesheetTotal, true},
        {QStringLiteral("Табель"), QStringLiteral("Табель по сменам"), &TForm45::onTimesheetByShift, true},
        {QStringLiteral("Отчеты"), QStringLiteral("Сводные отчеты"), &TForm45::onSummaryReports, true},
    };
    return commands;
}

bool TForm45::addEnabled() const { return addRight; }

DataSet& TForm45::list() const { return dm().smena(shift); }

bool TForm45::isWeekend(const QDate& d) { return d.dayOfWeek() == Qt::Saturday || d.dayOfWeek() == Qt::Sunday; }

// Example: today 2024-01-10 gives 2024-01-01 as the first of the month, and one month back crosses
// the year to 2023-12-01.
std::pair<QDate, QDate> TForm45::reportPeriod(const QDate& today) {
    const QDate currentFirst(today.year(), today.month(), 1);
    return {currentFirst.addMonths(-1), currentFirst};
}

void TForm45::readLists(const QDate& d) {
    // All four kinds are refreshed, not only the one shown, so switching shifts afterwards needs
    // no query.
    for (int kind = 1; kind <= 4; ++kind) {
        DataSet& ds = dm().smena(kind);
        ds.setParam(QStringLiteral("data"), d);
        ds.refresh();
    }
}

void TForm45::onShow() {
    date = today();
    weekend = isWeekend(date);
    readLists(date);
}

void TForm45::onDateChanged(const QDate& newDate) {
    BusyScope busy(ui());
    date = newDate;
    readLists(date);
    weekend = isWeekend(date);
}

void TForm45::onRefresh() {
    BusyScope busy(ui());
    readLists(date);
}

void TForm45::onShift(int kind) {
    // Values outside 1..4 are ignored, which keeps list() and the view's stack index (shift − 1)
    // in range.
    if (kind >= 1 && kind <= 4) shift = kind;
}

void TForm45::onAdd() {
    // Without the role right nothing opens, even when this is called directly rather than through
    // the disabled button.
    if (!addEnabled()) return;
    TForm11& card = forms.get<TForm11>();
    card.prepareNew(date);
    ui().showModal(card);
    // Only the current list is re-read after the modal card closes. The other three keep their
    // earlier rows until the next refresh or date change.
    list().refresh();
}

// The summaries open on the previous month (both dates from today's).
void TForm45::onSummaryReports() {
    const auto [from, to] = reportPeriod(today());
    forms.get<TForm18>().openFor(from, to);
}

// The shift time sheets of the journal's month and year; their lists are closed again afterwards.
void TForm45::onTimesheetByShift() {
    TForm19& sheet = forms.get<TForm19>();
    // An invalid journal date, as before the window has been shown, falls back to today.
    sheet.openFor(date.isValid() ? date : today());
    ui().showModal(sheet);
    // This runs only after the modal sheet has been closed.
    sheet.closeLists();
}

// The pay sheets open on today's month in the mode of the command.
void TForm45::onTimesheetPiece() { forms.get<TForm78>().openMode(TForm78::Mode::Piece); }
void TForm45::onTimesheetHousework() { forms.get<TForm78>().openMode(TForm78::Mode::Housework); }
void TForm45::onTimesheetAveragePiece() { forms.get<TForm78>().openMode(TForm78::Mode::AveragePiece); }
void TForm45::onTimesheetTotal() { forms.get<TForm78>().openMode(TForm78::Mode::Total); }
