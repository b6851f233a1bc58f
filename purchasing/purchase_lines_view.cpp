#include "purchasing/purchase_lines_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/widgets/list_view.h"
#include "requests/request_lines_view.h"

TForm62View::TForm62View(TForm62& logic, QWidget* parent) : FormView(logic, parent), f_(logic) {
    auto* header = new QGroupBox(QStringLiteral("Заявка"), this);
    auto* h = new QGridLayout(header);
    number = addHeaderBox(h, 0, 0, QStringLiteral("Номер:"), 80);
    supplier = addHeaderBox(h, 0, 2, QStringLiteral("Контрагент:"), 330);
    delivery = addHeaderBox(h, 1, 0, QStringLiteral("Дата отгр.:"), 90);
    person = addHeaderBox(h, 1, 2, QStringLiteral("Исполнитель:"), 330);
    h->setColumnStretch(3, 1);

    grid = new DataGrid(f_.purchase_spec,
                        {textColumn(QStringLiteral("МТР"), QStringLiteral("ii_s_caption"), 320),
                         numberColumn(QStringLiteral("Количество"), QStringLiteral("cnt"), 110),
                         centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("msm_s_caption"), 60),
                         numberColumn(QStringLiteral("Цена"), QStringLiteral("gds_price"), 110),
                         centredColumn(QStringLiteral("Состояние"), QStringLiteral("s_state"), 100)},
                        this);
    grid->setMinimumSize(740, 300);
    quantityCell = new TextWithButtonDelegate(grid);
    priceCell = new TextWithButtonDelegate(grid);
    grid->setItemDelegateForColumn(1, quantityCell);
    grid->setItemDelegateForColumn(3, priceCell);
    connect(quantityCell, &TextWithButtonDelegate::buttonClicked, this, [this] { command([this] { f_.onQuantity(); }); });
    connect(priceCell, &TextWithButtonDelegate::buttonClicked, this, [this] { command([this] { f_.onPrice(); }); });
    connect(grid, &DataGrid::activatedRow, this, [this] { command([this] { f_.onToggle(); }); });

    addButton = new QPushButton(QStringLiteral("Добавить"), this);
    addButton->setDefault(true);
    connect(addButton, &QPushButton::clicked, this, [this] { command([this] { f_.onAdd(); }); });
    deleteButton = new QPushButton(QStringLiteral("Удалить"), this);
    deleteButton->setAutoDefault(false);
    connect(deleteButton, &QPushButton::clicked, this, [this] { command([this] { f_.onDelete(); }); });
    exitButton = new QPushButton(QStringLiteral("Выход"), this);
    exitButton->setAutoDefault(false);
    connect(exitButton, &QPushButton::clicked, this, &TForm62View::reject);
    auto* commands = new QHBoxLayout;
    commands->addWidget(addButton);
    commands->addWidget(deleteButton);
    commands->addStretch();
    commands->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(grid, 1);
    layout->addLayout(commands);
    fixBorder();
}

void TForm62View::load() {
    FormView::load();
    number->setText(f_.numberText);
    supplier->setText(f_.supplierText);
    delivery->setText(f_.deliveryText);
    person->setText(f_.personText);
    addButton->setEnabled(f_.addEnabled);
    deleteButton->setEnabled(f_.deleteEnabled);
}

void TForm62View::reject() {
    bool allowed = false, answered = false;
    command([&] {
        allowed = f_.onCloseQuery();
        answered = true;
    });
    // A database error while asking leaves nothing half done: the window may close.
    if (allowed || !answered) FormView::reject();
}
