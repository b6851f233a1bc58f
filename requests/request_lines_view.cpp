#include "requests/request_lines_view.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "data/widgets/list_view.h"

QLineEdit* addHeaderBox(QGridLayout* grid, int row, int column, const QString& caption, int width) {
    QWidget* parent = grid->parentWidget();
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setMinimumWidth(width);
    auto* label = new QLabel(caption, parent);
    label->setBuddy(box);
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
    return box;
}

TForm42View::TForm42View(TForm42& logic, QWidget* parent) : FormView(logic, parent), f_(logic) {
    auto* header = new QGroupBox(QStringLiteral("Заявка"), this);
    auto* h = new QGridLayout(header);
    number = addHeaderBox(h, 0, 0, QStringLiteral("Номер:"), 80);
    contractor = addHeaderBox(h, 0, 2, QStringLiteral("Контрагент:"), 330);
    mnfDate = addHeaderBox(h, 1, 0, QStringLiteral("Дата пр-ва:"), 90);
    person = addHeaderBox(h, 1, 2, QStringLiteral("Исполнитель:"), 330);
    outDate = addHeaderBox(h, 2, 0, QStringLiteral("Дата отгр.:"), 90);
    h->setColumnStretch(3, 1);

    grid = new DataGrid(f_.app_spec,
                        {textColumn(QStringLiteral("Изделие"), QStringLiteral("ii_s_caption"), 280),
                         numberColumn(QStringLiteral("Количество"), QStringLiteral("cnt"), 80),
                         centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("msm_s_caption"), 60),
                         textColumn(QStringLiteral("Цвет"), QStringLiteral("ral_s_code"), 250),
                         numberColumn(QStringLiteral("Цена"), QStringLiteral("price"), 80),
                         numberColumn(QStringLiteral("Себес."), QStringLiteral("cost_price"), 80),
                         centredColumn(QStringLiteral("Состояние"), QStringLiteral("s_state"), 95)},
                        this);
    grid->setMinimumSize(960, 300);
    DataSetModel* model = grid->dataModel();
    model->rowStyle = [model](int row) {
        RowStyle s;
        if (TForm42::drawnUp(model->cell(row, QStringLiteral("state")))) s.background = QColor(255, 238, 238);
        return s;
    };

    auto button = [this](const QString& caption, auto fn) {
        auto* b = new QPushButton(caption, this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, fn] { command(fn); });
        return b;
    };
    addButton = button(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    deleteButton = button(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    exitButton = new QPushButton(QStringLiteral("Выход"), this);
    exitButton->setAutoDefault(false);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::reject);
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

void TForm42View::load() {
    FormView::load();
    number->setText(f_.numberText);
    mnfDate->setText(f_.mnfText);
    contractor->setText(f_.contractorText);
    outDate->setText(f_.outText);
    person->setText(f_.personText);
    addButton->setEnabled(f_.addEnabled);
    deleteButton->setEnabled(f_.deleteEnabled);
}
