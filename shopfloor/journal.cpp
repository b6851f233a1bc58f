#include "journal.h"

#include "data/datamodule.h"
#include "data/dataset.h"
#include "shopfloor/work_record.h"

TForm45::TForm45(Forms& f) : Form(f, QStringLiteral("Производство (45)")) {}

QString shiftCaption(int kind) {
    switch (kind) {
    case 1: return QStringLiteral("Смена №1");
    case 2: return QStringLiteral("Смена №2");
    case 3: return QStringLiteral("Смена №3");
    default: return QStringLiteral("Переработка");
    }
}

const std::vector<TForm45::MenuCommand>& TForm45::menuCommands() {
    static const std::vector<MenuCommand> commands = {
        {QStringLiteral("Табель"), QStringLiteral("Табель сделка"), &TForm45::onTimesheetPiece, false},
        {QStringLiteral("Табель"), QStringLiteral("Табель хоз. работ"), &TForm45::onTimesheetHousework, false},
        {QStringLiteral("Табель"), QStringLiteral("Табель ср. сдельная"), &TForm45::onTimesheetAveragePiece, false},
        {QStringLiteral("Табель"), QStringLiteral("Общий табель"), &TForm45::onTimesheetTotal, false},
        {QStringLiteral("Табель"), QStringLiteral("Табель по сменам"), &TForm45::onTimesheetByShift, false},
        {QStringLiteral("Отчеты"), QStringLiteral("Сводные отчеты"), &TForm45::onSummaryReports, false},
    };
    return commands;
}

bool TForm45::addEnabled() const { return addRight; }

DataSet& TForm45::list() const { return dm().smena(shift); }

bool TForm45::isWeekend(const QDate& d) { return d.dayOfWeek() == Qt::Saturday || d.dayOfWeek() == Qt::Sunday; }

std::pair<QDate, QDate> TForm45::reportPeriod(const QDate& today) {
    const QDate currentFirst(today.year(), today.month(), 1);
    return {currentFirst.addMonths(-1), currentFirst};
}

void TForm45::readLists(const QDate& d) {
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
    if (kind >= 1 && kind <= 4) shift = kind;
}

void TForm45::onAdd() {
    if (!addEnabled()) return;
    TForm11& card = forms.get<TForm11>();
    card.prepareNew(date);
    ui().showModal(card);
    list().refresh();
}

// Windows of the time sheets and the reports are not built yet; their commands stay disabled
// (menuCommands()) and do nothing if called.
void TForm45::onTimesheetPiece() {}
void TForm45::onTimesheetHousework() {}
void TForm45::onTimesheetAveragePiece() {}
void TForm45::onTimesheetTotal() {}
void TForm45::onTimesheetByShift() {}
void TForm45::onSummaryReports() {}
