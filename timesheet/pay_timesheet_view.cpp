/*
 * Builds and refreshes the window of TForm78: a stack of four day grids, one for each of the
 * form's lists H_Tabel0, H_Tabel7777, H_Tabel7778 and H_Tabel_all, above a bottom strip with the
 * month and year boxes, four footer sums and an exit button. The constructor lays out the widgets
 * once and sends month and year choices to the form. load() then matches the view to the form's
 * state: it shows the grid of the current mode, sets which columns show, sets the minimum size,
 * fills the period boxes and writes the sums.
 */
#include "timesheet/pay_timesheet_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "data/widgets/list_view.h"

// The order fixes every index used elsewhere: 0 is the name, 1 the night column (kNightColumn),
// 2..32 the days 1..31 (day d at d + 1), and 33..35 the money total, the hours total and the hour
// pay (kHourPayColumn = 35). Inserting a column shifts all of these.
std::vector<GridColumn> TForm78View::columns() {
    std::vector<GridColumn> out;
    out.push_back({QStringLiteral("Фамилия И. О."), QStringLiteral("fio"), Qt::AlignLeft | Qt::AlignVCenter, 208, false, {}});
    out.push_back({QString(), QStringLiteral("s_night"), Qt::AlignCenter, 40, false, {}});
    for (int d = 1; d <= 31; ++d)
        out.push_back({QString::number(d), QStringLiteral("d%1").arg(d), Qt::AlignCenter, 24, false, {}});
    out.push_back(moneyColumn(QStringLiteral("Итого (р.)"), QStringLiteral("f_price"), 78));
    out.push_back(numberColumn(QStringLiteral("Итого (ч.)"), QStringLiteral("i_time"), 72));
    out.push_back(moneyColumn(QStringLiteral("Час (р.)"), QStringLiteral("average_price"), 62));
    return out;
}

TForm78View::TForm78View(TForm78& f) : FormView(f), form_(f) {
    auto* layout = new QVBoxLayout(this);
    grids = new QStackedWidget(this);
    DataSet* lists[] = {&f.H_Tabel0, &f.H_Tabel7777, &f.H_Tabel7778, &f.H_Tabel_all};
    // Stack page m holds the grid of lists[m], and load() selects the page by int(form_.mode), so
    // the list order has to follow the mode values; grid[m] keeps the same order.
    for (size_t m = 0; m < 4; ++m) {
        auto* model = new DayGridModel(*lists[m], columns(), f.dayKinds, 2);
        // These are the three trailing columns of columns(): money total, hours total and hour
        // pay.
        model->filled = {33, 34, 35};
        QTableView* g = dayGrid(model, grids);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        grid[m] = g;
        grids->addWidget(g);
    }
    layout->addWidget(grids);

    auto* bottom = new QGridLayout;
    const MonthYearBoxes period = monthYearBoxes(this);
    monthBox = period.month;
    yearBox = period.year;
    auto* monthLabel = period.monthLabel;
    auto* yearLabel = period.yearLabel;
    bottom->addWidget(monthLabel, 0, 0);
    bottom->addWidget(monthBox, 0, 1);
    bottom->addWidget(yearLabel, 1, 0);
    bottom->addWidget(yearBox, 1, 1);
    bottom->setColumnMinimumWidth(2, 30);
    const QString captions[] = {QStringLiteral("Ср. сдел.:"), QStringLiteral("Хоз. работы:"), QStringLiteral("Сделка:"),
                                QStringLiteral("Итого:")};
    // Two captions share each column pair: i % 2 picks the row and i / 2 the pair, so labels 0 and
    // 1 go to columns 3/4 and labels 2 and 3 to columns 5/6. Column 2 is a 30-pixel gap, and the
    // stretch on column 7 pushes the exit button to the right edge.
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(captions[i], this);
        sums[size_t(i)] = new QLabel(this);
        sums[size_t(i)]->setMinimumWidth(110);
        sums[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sums[size_t(i)]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        caption->setBuddy(sums[size_t(i)]);
        if (i == 3) {
            QFont bold = sums[3]->font();
            bold.setBold(true);
            sums[3]->setFont(bold);
            caption->setFont(bold);
        }
        bottom->addWidget(caption, i % 2, 3 + (i / 2) * 2);
        bottom->addWidget(sums[size_t(i)], i % 2, 4 + (i / 2) * 2);
    }
    bottom->setColumnStretch(7, 1);
    exitButton = new QPushButton(QStringLiteral("Выход"), this);
    exitButton->setAutoDefault(false);
    bottom->addWidget(exitButton, 1, 8);
    layout->addLayout(bottom);

    // Box indices start at 0, so the first entry is month 1.
    connect(monthBox, &QComboBox::activated, this, [this](int i) { command([this, i] { form_.onMonthChanged(i + 1); }); });
    connect(yearBox, &QComboBox::activated, this, [this](int i) {
        // The index is not the year itself, so the year is parsed from the chosen item's text.
        const int y = yearBox->itemText(i).toInt();
        command([this, y] { form_.onYearChanged(y); });
    });
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    fixBorder();
}

void TForm78View::load() {
    FormView::load();
    const int m = int(form_.mode);
    grids->setCurrentIndex(m);
    for (QTableView* g : grid) {
        g->setColumnWidth(0, form_.shownNameWidth());
        g->setColumnHidden(kNightColumn, !form_.nightColumns);
        g->setColumnHidden(kHourPayColumn, !form_.nightColumns);
        // Days past the month's end are hidden; for February 2031, days 29..31 are columns 30..32.
        for (int d = 1; d <= 31; ++d) g->setColumnHidden(d + 1, form_.dayKinds[size_t(d - 1)] == timesheet::DayKind::Beyond);
    }
    // The grid keeps the width of a full month whatever the month and the mode: every column shown
    // is the widest case (the wider name of two modes comes with two columns fewer).
    int widest = 0;
    // With the widths of columns() this is 208 + 40 + 31 × 24 + 78 + 72 + 62 = 1204 pixels, plus
    // the frame and fixed margins. Switching to a shorter month or to a mode with hidden columns
    // therefore never shrinks the window.
    for (const GridColumn& c : columns()) widest += c.width;
    widest += 2 * grid[0]->frameWidth() + 14 + 18;
    grids->setMinimumSize(widest, 520);
    showMonthYear({monthBox, yearBox, nullptr, nullptr}, form_.month, form_.year, form_.years());
    // footer(i) fills the labels in the order of their captions, with Итого last.
    for (int i = 0; i < 4; ++i) sums[size_t(i)]->setText(form_.footer(i));
}
