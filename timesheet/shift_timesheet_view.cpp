/*
 * Builds the dialog for the three shift time sheets: one tab per shift, each holding a day grid
 * over that shift's list in the data module. The first tab alone carries the rebuild button,
 * progress bar and export button. Below the tabs sit the month, year, refresh, print and exit
 * controls. Each user action reaches the TForm19 logic through command(), and the logic reports
 * back through its changed callback, which copies its progress fields and export caption into the
 * widgets.
 */
#include "timesheet/shift_timesheet_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "data/datamodule.h"

// Column indexes are 0 for the name, 1 to 31 for the days and 32 for the total, which is why
// kShiftTotalColumn is 32.
std::vector<GridColumn> shiftColumns() {
    std::vector<GridColumn> out;
    out.push_back({QStringLiteral("Фамилия И. О."), QStringLiteral("fio"), Qt::AlignLeft | Qt::AlignVCenter, 250, false, {}});
    // There are always 31 day columns, whatever the month's length.
    for (int d = 1; d <= 31; ++d)
        out.push_back({QString::number(d), QStringLiteral("d%1").arg(d), Qt::AlignCenter, 27, false, {}});
    out.push_back({QStringLiteral("Итого"), QStringLiteral("summ"), Qt::AlignRight | Qt::AlignVCenter, 56, false, {}});
    return out;
}

TForm19View::TForm19View(TForm19& f) : FormView(f), form_(f) {
    auto* layout = new QVBoxLayout(this);
    tabs = new QTabWidget(this);
    // The shift number n selects the list through hTabel(n), the slot in grids as n - 1 and the
    // tab caption.
    for (int n = 1; n <= 3; ++n) {
        auto* page = new QWidget(tabs);
        auto* column = new QVBoxLayout(page);
        if (n == 1) {
            auto* bar = new QHBoxLayout;
            rebuildButton = new QPushButton(QStringLiteral("Перестроить"), page);
            progress = new QProgressBar(page);
            progress->setVisible(false);
            exportButton = new QPushButton(QStringLiteral("Excel"), page);
            exportButton->setMinimumWidth(130);
            for (QPushButton* b : {rebuildButton, exportButton}) b->setAutoDefault(false);
            bar->addWidget(rebuildButton);
            bar->addWidget(progress, 1);
            bar->addStretch();
            bar->addWidget(exportButton);
            column->addLayout(bar);
        }
        DataSet& list = f.dm().hTabel(n);
        auto* model = new DayGridModel(list, shiftColumns(), f.dayKinds, 1);
        model->drawValues = true;
        model->filled = {kShiftTotalColumn};
        // The lambdas hold the DataSet by reference, so the list returned by hTabel must outlive
        // the model.
        model->computed[0] = [&list](int row) { return TForm19::rowName(list, row); };
        model->computed[kShiftTotalColumn] = [&list](int row) { return TForm19::rowTotal(list, row); };
        QTableView* grid = dayGrid(model, page);
        // The minimum width comes from dayGridWidth, so the tab fits every column; the height is
        // fixed at 470.
        grid->setMinimumSize(dayGridWidth(grid), 470);
        grids[size_t(n - 1)] = grid;
        column->addWidget(grid);
        tabs->addTab(page, QStringLiteral("Смена №%1").arg(n));
    }
    layout->addWidget(tabs);

    auto* bottom = new QHBoxLayout;
    const MonthYearBoxes period = monthYearBoxes(this);
    monthBox = period.month;
    yearBox = period.year;
    auto* monthLabel = period.monthLabel;
    auto* yearLabel = period.yearLabel;
    refreshButton = new QPushButton(QStringLiteral("Обновить"), this);
    printButton = new QPushButton(QStringLiteral("Печать"), this);
    exitButton = new QPushButton(QStringLiteral("Выход"), this);
    for (QPushButton* b : {refreshButton, printButton, exitButton}) b->setAutoDefault(false);
    bottom->addWidget(monthLabel);
    bottom->addWidget(monthBox);
    bottom->addSpacing(12);
    bottom->addWidget(yearLabel);
    bottom->addWidget(yearBox);
    bottom->addSpacing(12);
    bottom->addWidget(refreshButton);
    bottom->addStretch();
    bottom->addWidget(printButton);
    bottom->addWidget(exitButton);
    layout->addLayout(bottom);

    // This assignment replaces any earlier changed callback, and the callback captures this, so it
    // must not fire after the view is gone.
    f.changed = [this] { showProgress(); };
    // The activated index is zero-based, so the first item gives month 1; the year box instead
    // parses the item's text.
    connect(monthBox, &QComboBox::activated, this, [this](int i) { command([this, i] { form_.onMonthChanged(i + 1); }); });
    connect(yearBox, &QComboBox::activated, this, [this](int i) {
        const int y = yearBox->itemText(i).toInt();
        command([this, y] { form_.onYearChanged(y); });
    });
    connect(refreshButton, &QPushButton::clicked, this, [this] { command([this] { form_.onRefresh(); }); });
    connect(rebuildButton, &QPushButton::clicked, this, [this] {
        command([this] { form_.onRebuild(); });
        // A failed rebuild left the month as it was: show it again.
        if (!form_.listsOpen()) command([this] { form_.onRefresh(); });
    });
    connect(printButton, &QPushButton::clicked, this, [this] { command([this] { form_.onPrint(); }); });
    connect(exportButton, &QPushButton::clicked, this, [this] { command([this] { form_.onExport(); }); });
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    fixBorder();
}

void TForm19View::showProgress() {
    progress->setVisible(form_.progressVisible);
    // With a progressMaximum of zero or less, the range becomes 1 to 1 rather than an inverted
    // one.
    progress->setRange(1, std::max(1, form_.progressMaximum));
    progress->setValue(form_.progressPosition);
    exportButton->setText(form_.exportCaption);
}

void TForm19View::load() {
    FormView::load();
    showMonthYear({monthBox, yearBox, nullptr, nullptr}, form_.month, form_.year, form_.years());
    showProgress();
    // Each grid's header viewport is repainted once the period and progress have been shown.
    for (QTableView* g : grids) g->horizontalHeader()->viewport()->update();
}
