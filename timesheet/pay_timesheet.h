#pragma once
// TForm78: the monthly pay sheets, in four modes opened from the production journal's menu "Табель":
// piece work, auxiliary work, average piece-rate pay and the total. Each lists the workers who have a
// time-sheet row of the mode's kind in the month with their hours per day, the month's hours, pay
// and pay per hour; four sums of the month's pay stand below. The window only reads.
#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <functional>

#include "data/dataset.h"
#include "data/form.h"
#include "timesheet/calendar.h"

class TForm78 : public Form {
    QOR_FORM(TForm78)
public:
    explicit TForm78(Forms& forms);

    enum class Mode { Piece, Housework, AveragePiece, Total };
    Mode mode = Mode::Piece;

    // The month and year lists.
    int month = 1, year = 2007;
    // The years that have time-sheet rows, with the current and the next year.
    QList<int> years() const;

    // The lists of the four modes and the years offered.
    DataSet H_Tabel0, H_Tabel7777, H_Tabel7778, H_Tabel_all, yearList;
    // The four sums: "Ср. сдел.:", "Хоз. работы:", "Сделка:", "Итого:".
    DataSet averagePieceSum, houseworkSum, pieceSum, totalSum;

    // Columns: the name column's width, and whether the day/night column and "Час (р.)" are shown.
    int nameWidth = 208;
    bool nightColumns = true;
    std::array<timesheet::DayKind, 31> dayKinds{};
    // The name column as shown: wider by 20 pixels for each day the month does not have.
    int shownNameWidth() const;

    DataSet& list();
    // The sums as shown ("" when there is nothing to add up).
    QString footer(int index) const;  // 0..3 in the order above

    // A journal command: the mode's caption and columns, today's month and year, the sheet loaded,
    // the window shown; afterwards the lists are closed and the columns put back.
    void openMode(Mode m);
    void onMonthChanged(int newMonth);
    void onYearChanged(int newYear);
    void load();
    void onClosed() override;

    static QString captionOf(Mode m);

    std::function<QDate()> today = [] { return QDate::currentDate(); };

private:
    void setPeriod(DataSet& ds, int dates) const;
};
