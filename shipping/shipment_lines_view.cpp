/*
 * Lays out the window of one shipment document's lines. The grid shows the form's app_spec lines,
 * with a read-only header above it holding the document's number, contractor, date and person. The
 * three commands and row activation only forward to the matching TForm69 handlers, so the form
 * decides what happens. load then copies the form's header texts and its enabled and visible flags
 * onto the widgets.
 */
#include "shipping/shipment_lines_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shipping/finished_store_view.h"

TForm69View::TForm69View(TForm69& logic, QWidget* parent)
    : ListWindowView(logic, logic.app_spec,
                     {textColumn(QStringLiteral("Изделие"), QStringLiteral("s_ii"), 260),
                      textColumn(QStringLiteral("Склад"), QStringLiteral("s_stock_out"), 190),
                      textColumn(QStringLiteral("Цвет"), QStringLiteral("s_ral"), 230),
                      numberColumn(QStringLiteral("Требуется"), QStringLiteral("cnt_gds"), 75),
                      centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("s_msm"), 60),
                      moneyColumn(QStringLiteral("Цена"), QStringLiteral("price"), 85),
                      centredColumn(QStringLiteral("Состояние"), QStringLiteral("s_state"), 90)},
                     parent),
      f_(logic) {
    grid->setMinimumSize(1020, 300);
    // A ticked line is shown bold; both "1" and "true" count as ticked, and any other text, empty
    // included, leaves the row plain.
    grid->dataModel()->rowStyle = [model = grid->dataModel()](int row) {
        RowStyle s;
        // The storekeeper's tick.
        const QString tick = model->cell(row, QStringLiteral("accept"));
        if (tick == QLatin1String("1") || tick == QLatin1String("true")) s.bold = true;
        return s;
    };
    auto* header = new QGroupBox(QStringLiteral("Заявка"), this);
    auto* form = new QGridLayout(header);
    // Header boxes only show the form's values, so they are read-only and NoFocus keeps them out
    // of the tab order.
    auto shown = [this](int width) {
        auto* box = new QLineEdit(this);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setMinimumWidth(width);
        return box;
    };
    numberBox = shown(80);
    contractorBox = shown(300);
    dateBox = shown(100);
    personBox = shown(300);
    const std::pair<QString, QLineEdit*> boxes[] = {{QStringLiteral("Номер:"), numberBox},
                                                    {QStringLiteral("Контрагент:"), contractorBox},
                                                    {QStringLiteral("Дата отгр.:"), dateBox},
                                                    {QStringLiteral("Исполнитель:"), personBox}};
    int i = 0;
    // Four pairs in two rows: i % 2 picks the row and (i / 2) * 2 the label's column. So Номер and
    // Контрагент take columns 0–1 of rows 0 and 1, and Дата отгр. and Исполнитель take columns
    // 2–3.
    for (const auto& [caption, box] : boxes) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        form->addWidget(label, i % 2, (i / 2) * 2, Qt::AlignRight);
        form->addWidget(box, i % 2, (i / 2) * 2 + 1);
        ++i;
    }
    shipButton = new QPushButton(QStringLiteral("Отгрузить"), this);
    // Not auto-default, so the button does not become the window's default button when it takes
    // focus; it spans both header rows in column 4.
    shipButton->setAutoDefault(false);
    form->addWidget(shipButton, 0, 4, 2, 1);
    connect(shipButton, &QPushButton::clicked, this, [this] { command([this] { f_.onShip(); }); });
    // The header is inserted at index 0 of the base window's vertical layout, so it sits above the
    // grid.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, header);

    addButton = addCommand(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    deleteButton = addCommand(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    addExit();
    // Activating a row runs onDoubleClick, which ticks or ships the current line depending on the
    // list's mode.
    onRowActivated([this] { f_.onDoubleClick(); });
    fixBorder();
}

void TForm69View::load() {
    ListWindowView::load();
    numberBox->setText(f_.number);
    contractorBox->setText(f_.contractor);
    dateBox->setText(f_.date);
    personBox->setText(f_.person);
    // The buttons follow flags that onShow and enableCommands set on the form, so they are applied
    // again on every load.
    addButton->setEnabled(f_.addEnabled);
    deleteButton->setEnabled(f_.deleteEnabled);
    shipButton->setVisible(f_.shipVisible);
    shipButton->setEnabled(f_.shipEnabled);
}
