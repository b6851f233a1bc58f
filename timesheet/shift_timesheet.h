#pragma once
// TForm19 "Табель по времени": the time sheets of shifts 1, 2 and 3 of a month (the shared lists
// H_Tabel_1..3), rebuilt from the work records on demand, printed as a monthly summary through the
// layout TForm15 and exported to a spreadsheet. Opened from the production journal's "Табель по
// сменам" with the journal's month and year.
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "data/dataset.h"
#include "data/form.h"
#include "reports/spreadsheet.h"
#include "timesheet/calendar.h"

class TForm19 : public Form {
    QOR_FORM(TForm19)
public:
    explicit TForm19(Forms& forms);

    // The month list (1..12) and the year list.
    int month = 1;
    int year = 2007;
    // The years offered: 2007 up to the next year (the sheet's own year too, should it lie outside).
    QList<int> years() const;

    // How the day columns look for the month shown.
    std::array<timesheet::DayKind, 31> dayKinds{};

    // The progress bar of a rebuild (hidden otherwise) and the export button's caption. `changed` lets
    // the view repaint them while a long command runs.
    bool progressVisible = false;
    int progressPosition = 0, progressMaximum = 0;
    QString exportCaption = QStringLiteral("Excel");
    std::function<void()> changed;

    // The day query of the rebuild: hours of every worker and shift kind on one date.
    DataSet dayHours;
    SpreadsheetWriter excel;

    // What the journal does: the month and year of its date, the lists loaded.
    void openFor(const QDate& date);
    // The export button's caption goes back to "Excel" on every activation.
    void onShow() override;
    // Month or year list changed: the three lists for the chosen month and the day columns restyled.
    void onMonthChanged(int newMonth);
    void onYearChanged(int newYear);
    void load();
    void onRefresh();  // "Обновить"
    void onRebuild();  // "Перестроить"
    void onPrint();    // "Печать"
    void onExport();   // "Excel"
    // The three lists closed (when the journal's window returns).
    void closeLists();
    bool listsOpen() const;

    // The total of a row of a list, empty days counting as 0 (the list's own sum is empty as soon as
    // one day is).
    static QString rowTotal(const DataSet& list, int row);
    // The name of a row's worker; a row of extra pay (which a rebuild keeps) says which it is, so that
    // it is not taken for a second row of the same work.
    static QString rowName(const DataSet& list, int row);

    std::function<QDate()> today = [] { return QDate::currentDate(); };

private:
    void notify();
    QString periodText() const;  // "{month name} {year}"
};
