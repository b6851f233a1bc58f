/*
 * Builds the receipt window of one order on TForm53. A read-only header shows the order's
 * department, date and warehouse. Below it a stack holds two grids: the order's own lines
 * (spec_in) and the request lines it can take in (app_spec_in). load shows one grid or the other
 * from showsLines. Принять and activating a candidate row call onToggle, Сохранить calls onSave,
 * and each goes through command.
 */
#include "shipping/finished_receipt_view.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "data/widgets/list_view.h"
#include "shipping/finished_store_view.h"

namespace {

// Header boxes only display the order: they are read-only and take no focus, so Tab and the
// keyboard stay on the grids.
QLineEdit* shownBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

}  // namespace

TForm53View::TForm53View(TForm53& logic, QWidget* parent) : FormView(logic, parent), f_(logic) {
    auto* layout = new QVBoxLayout(this);
    auto* header = new QGroupBox(QStringLiteral("Приходный ордер"), this);
    auto* form = new QFormLayout(header);
    sourceBox = shownBox(this);
    sourceBox->setMinimumWidth(320);
    dateBox = shownBox(this);
    dateBox->setMaximumWidth(100);
    warehouseBox = shownBox(this);
    warehouseBox->setAlignment(Qt::AlignCenter);
    form->addRow(QStringLiteral("Подразделение:"), sourceBox);
    form->addRow(QStringLiteral("Дата:"), dateBox);
    form->addRow(QStringLiteral("Склад отгрузки:"), warehouseBox);
    layout->addWidget(header);

    // Each column is bound to a dataset field by name, with its pixel width last; "plus" is the
    // mark column that the row style below reads.
    linesGrid = new DataGrid(logic.spec_in,
                             {textColumn(QStringLiteral("Продукция"), QStringLiteral("marka"), 300),
                              numberColumn(QStringLiteral("Кол-во"), QStringLiteral("cnt_gds"), 70),
                              centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("msm_caption"), 60),
                              moneyColumn(QStringLiteral("Цена"), QStringLiteral("one_price"), 90),
                              moneyColumn(QStringLiteral("Сумма"), QStringLiteral("price"), 110),
                              centredColumn(QStringLiteral("Заявка"), QStringLiteral("id_app_doc"), 60)},
                             this);
    candidatesGrid = new DataGrid(logic.app_spec_in,
                                  {textColumn(QStringLiteral("Продукция"), QStringLiteral("marka"), 300),
                                   numberColumn(QStringLiteral("Кол-во"), QStringLiteral("done"), 70),
                                   textColumn(QStringLiteral("Краска"), QStringLiteral("ral_s_caption"), 250),
                                   moneyColumn(QStringLiteral("Работа (р.)"), QStringLiteral("job_price_s"), 95),
                                   centredColumn(QStringLiteral("Заявка"), QStringLiteral("id_app_doc"), 60),
                                   centredColumn(QStringLiteral("!"), QStringLiteral("plus"), 30)},
                                  this);
    // Only one grid is visible at a time; load picks which one, and showEvent focuses whichever is
    // current.
    grids = new QStackedWidget(this);
    grids->addWidget(linesGrid);
    grids->addWidget(candidatesGrid);
    grids->setMinimumSize(830, 320);
    layout->addWidget(grids, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    acceptButton = new QPushButton(QStringLiteral("Принять"), this);
    // Enter presses Принять; Сохранить and Отмена never become the default button when they take
    // focus, so Enter on them still toggles the mark.
    acceptButton->setDefault(true);
    saveButton = new QPushButton(QStringLiteral("Сохранить"), this);
    saveButton->setAutoDefault(false);
    cancelButton = new QPushButton(QStringLiteral("Отмена"), this);
    cancelButton->setAutoDefault(false);
    for (QPushButton* b : {acceptButton, saveButton, cancelButton}) buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(acceptButton, &QPushButton::clicked, this, [this] { command([this] { f_.onToggle(); }); });
    connect(candidatesGrid, &DataGrid::activatedRow, this, [this] { command([this] { f_.onToggle(); }); });
    connect(saveButton, &QPushButton::clicked, this, [this] { command([this] { f_.onSave(); }); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Marked candidate rows, with "+" in the plus column, are drawn bold; the model pointer is
    // captured once and read on every repaint.
    candidatesGrid->dataModel()->rowStyle = [model = candidatesGrid->dataModel()](int row) {
        RowStyle s;
        if (model->cell(row, QStringLiteral("plus")) == QLatin1String("+")) s.bold = true;
        return s;
    };
    fixBorder();
}

void TForm53View::load() {
    FormView::load();
    sourceBox->setText(f_.sourceCaption);
    dateBox->setText(f_.dateText);
    warehouseBox->setText(f_.warehouseCaption);
    // An order that already has lines only shows them, so the buttons that mark and save request
    // lines are hidden.
    grids->setCurrentWidget(f_.showsLines ? linesGrid : candidatesGrid);
    acceptButton->setVisible(!f_.showsLines);
    saveButton->setVisible(!f_.showsLines);
}

void TForm53View::showEvent(QShowEvent* event) {
    FormView::showEvent(event);
    // The base class runs first, then the visible grid takes focus each time the window is shown.
    grids->currentWidget()->setFocus();
}
