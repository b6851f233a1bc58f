/*
 * Builds the journal window on top of the journal's state: a menu bar from the command table, four
 * shift buttons, a date picker, a weekend box, the action buttons and a stack of four grids, one
 * per shift list. User actions call the journal through command(). load() copies the journal's
 * state back into the widgets, highlighting the chosen shift, applying the role rights and showing
 * the current grid. The window width is derived from the visible column widths.
 */
#include "journal_view.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "data/datamodule.h"
#include "data/widgets/grid.h"
#include "data/widgets/list_view.h"

namespace {

// "2024-03-05" as 05.03.2024.
QString shortDate(const QString& raw) {
    // Only the first ten characters are parsed, so a value like 2024-03-05 followed by a time
    // still shows as 05.03.2024. Anything that is not a valid ISO date is shown unchanged.
    const QDate d = QDate::fromString(raw.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : raw;
}

GridColumn hidden(GridColumn c) {
    c.hidden = true;
    return c;
}

}  // namespace

// The same column list serves all four grids and the width calculation in the constructor, so
// changing a width here changes both.
std::vector<GridColumn> TForm45View::columns() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {QStringLiteral("Фамилия И.О."), QStringLiteral("fio"), left, 215, false, {}},
        {QStringLiteral("Марка изделия"), QStringLiteral("marka"), left, 180, false, {}},
        {QStringLiteral("Операция"), QStringLiteral("vid_oper"), left, 90, false, {}},
        {QStringLiteral("Вид"), QStringLiteral("nmn"), left, 130, false, {}},
        {QStringLiteral("Цвет"), QStringLiteral("s_caption_color"), left, 245, false, {}},
        {QStringLiteral("Часы"), QStringLiteral("time"), right, 40, false, {}},
        numberColumn(QStringLiteral("Кол-во"), QStringLiteral("kol_vo"), 55),
        {QStringLiteral("Брак"), QStringLiteral("brak"), right, 40, false, {}},
        moneyColumn(QStringLiteral("Итого (р.)"), QStringLiteral("summa"), 70),
        hidden(numberColumn(QStringLiteral("Премия (%)"), QStringLiteral("prize"), 70, 2)),
        {QStringLiteral("OK"), QStringLiteral("ok"), Qt::AlignCenter, 30, false, {}},
        {QStringLiteral("Заведен"), QStringLiteral("vvod"), Qt::AlignCenter, 80, false, shortDate},
        {QStringLiteral("№ ЗВП"), QStringLiteral("id_doc"), right, 50, false, {}},
    };
}

TForm45View::TForm45View(TForm45& f) : FormView(f), form_(f) {
    auto* layout = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    QMenu* current = nullptr;
    for (const TForm45::MenuCommand& c : TForm45::menuCommands()) {
        // Consecutive rows with the same menu title share one menu, and a new menu starts whenever
        // the title differs from the previous row's.
        if (!current || current->title() != c.menu) current = menuBar->addMenu(c.menu);
        QAction* a = current->addAction(c.item);
        auto run = c.run;
        // Each action runs its row's member on the journal through command(), and is stored in
        // menuActions at the row's index.
        connect(a, &QAction::triggered, this, [this, run] { command([this, run] { (form_.*run)(); }); });
        menuActions.push_back(a);
    }

    auto* bar = new QHBoxLayout;
    for (int kind = 1; kind <= 4; ++kind) {
        auto* b = new QPushButton(shiftCaption(kind), this);
        b->setAutoDefault(false);
        b->setFixedWidth(110);  // bold text must not move its neighbours
        connect(b, &QPushButton::clicked, this, [this, kind] { command([this, kind] { form_.onShift(kind); }); });
        // The button for kind k sits at index k − 1, matching the grid array and the highlighting
        // in load().
        shiftButtons[size_t(kind - 1)] = b;
        bar->addWidget(b);
    }
    bar->addSpacing(16);
    datePicker = new QDateEdit(this);
    datePicker->setCalendarPopup(true);
    datePicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // A date typed digit by digit counts once it is complete (Enter or leaving the box): the first
    // digit alone must not re-read the lists and send the focus to the grid.
    datePicker->setKeyboardTracking(false);
    auto* dateLabel = new QLabel(QStringLiteral("Дата:"), this);
    dateLabel->setBuddy(datePicker);
    bar->addWidget(dateLabel);
    bar->addWidget(datePicker);
    weekendBox = new QCheckBox(QStringLiteral("Выходной"), this);
    // It only tells whether the date is a Saturday or Sunday.
    weekendBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    weekendBox->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(weekendBox);
    bar->addStretch();
    refreshButton = new QPushButton(QStringLiteral("Обновить"), this);
    addButton = new QPushButton(QStringLiteral("Добавить"), this);
    exitButton = new QPushButton(QStringLiteral("Выход"), this);
    for (QPushButton* b : {refreshButton, addButton, exitButton}) {
        b->setAutoDefault(false);
        bar->addWidget(b);
    }
    layout->addLayout(bar);

    grids = new QStackedWidget(this);
    for (int kind = 1; kind <= 4; ++kind) {
        // Each grid shows one of the shared shift data sets, so re-reading a list updates its
        // grid.
        auto* g = new DataGrid(f.dm().smena(kind), columns(), this);
        grid[size_t(kind - 1)] = g;
        grids->addWidget(g);
    }
    layout->addWidget(grids);
    // Wide enough for every visible column and within a 1280 px screen; the window keeps a fixed size
    // like every other.
    int width = 2 * grid[0]->frameWidth() + grid[0]->verticalHeader()->width() + 2;
    for (const GridColumn& c : columns())
        if (!c.hidden) width += c.width;
    grids->setMinimumSize(width, 520);

    connect(datePicker, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        command([this, d] { form_.onDateChanged(d); });
        // Once the date is committed, the focus moves to the grid now shown.
        grids->currentWidget()->setFocus();
    });
    connect(refreshButton, &QPushButton::clicked, this, [this] { command([this] { form_.onRefresh(); }); });
    connect(addButton, &QPushButton::clicked, this, [this] { command([this] { form_.onAdd(); }); });
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
    fixBorder();
}

void TForm45View::load() {
    FormView::load();
    for (int kind = 1; kind <= 4; ++kind) {
        QPushButton* b = shiftButtons[size_t(kind - 1)];
        const bool chosen = kind == form_.shift;
        b->setStyleSheet(chosen ? QStringLiteral("QPushButton { font-weight: bold; background-color: #2fa84f; color: black;"
                                                 " border: 1px solid #1d6b32; padding: 4px 10px; }")
                                : QString());
        b->setEnabled(form_.controlsEnabled);
    }
    {
        // The blocker keeps setDate from firing dateChanged, which would otherwise call
        // onDateChanged and re-read all four lists on every load. An invalid journal date leaves
        // the picker as it is.
        const QSignalBlocker block(datePicker);
        if (form_.date.isValid()) datePicker->setDate(form_.date);
    }
    datePicker->setEnabled(form_.controlsEnabled);
    weekendBox->setChecked(form_.weekend);
    weekendBox->setEnabled(form_.controlsEnabled);
    refreshButton->setEnabled(form_.controlsEnabled);
    addButton->setEnabled(form_.addEnabled());
    // Shift kinds 1..4 map to stack pages 0..3.
    grids->setCurrentIndex(form_.shift - 1);
    grids->setEnabled(form_.controlsEnabled);
    const auto& rows = TForm45::menuCommands();
    // Each action's enabled state follows its row's built flag by index, which relies on
    // menuActions having been filled in table order.
    for (size_t i = 0; i < rows.size(); ++i) menuActions[i]->setEnabled(rows[i].built);
}
