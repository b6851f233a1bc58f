#pragma once
// The production journal "Производство (45)": the work records of one date by shift kind, the way
// to enter new ones, and the doors to the time sheets and the summary reports. It also holds the
// session record of the login and the current shift kind.
#include <QDate>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

#include "data/form.h"

class DataSet;

class TForm45 : public Form {
    QOR_FORM(TForm45)
public:
    explicit TForm45(Forms& forms);

    // Session record (written by the login).
    QString login, password;

    // Shift kind: 1..3 "Смена №1".."Смена №3", 4 "Переработка". The login sets it to 1.
    int shift = 1;
    // The date the four lists show; "Выходной" is ticked for a Saturday or Sunday.
    QDate date;
    bool weekend = false;

    // Rights of the login role.
    bool addRight = true;         // "Добавить"
    bool controlsEnabled = true;  // shift choices, "Выходной", "Обновить", date picker, grid

    // "Добавить" is usable when the role allows it.
    bool addEnabled() const;

    // The list of the current kind (one of the shared Smena1..Smena4).
    DataSet& list() const;

    // Opening the window: the date becomes today and the four lists are read for it.
    void onShow() override;
    // Date picker.
    void onDateChanged(const QDate& newDate);
    // "Обновить": the four lists again, same date.
    void onRefresh();
    // Shift selectors: only which list the grid shows.
    void onShift(int kind);

    // The commands of the menus "Табель" and "Отчеты". A command whose window is not built yet is
    // marked so, and the view keeps it disabled.
    struct MenuCommand {
        QString menu, item;
        void (TForm45::*run)();
        bool built;
    };
    static const std::vector<MenuCommand>& menuCommands();
    void onAdd();  // the work-record window in add mode, then the current list again
    void onTimesheetPiece();        // "Табель сделка"
    void onTimesheetHousework();    // "Табель хоз. работ"
    void onTimesheetAveragePiece(); // "Табель ср. сдельная"
    void onTimesheetTotal();        // "Общий табель"
    void onTimesheetByShift();      // "Табель по сменам"
    void onSummaryReports();        // "Сводные отчеты"

    static bool isWeekend(const QDate& d);
    // The period "Сводные отчеты" opens with: the first day of the previous month to the first day
    // of the current one.
    static std::pair<QDate, QDate> reportPeriod(const QDate& today);

    // Today's date (tests give their own).
    std::function<QDate()> today = [] { return QDate::currentDate(); };

private:
    void readLists(const QDate& d);
};

// Selector captions by kind 1..4.
QString shiftCaption(int kind);
