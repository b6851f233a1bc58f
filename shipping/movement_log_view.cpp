/*
 * Shows the movement log with each row tinted by the sign of its quantity, and adds a "Все" tick
 * box and a warehouse combo to the command row. Each control first writes its value into the
 * TForm74 logic, then runs the matching handler through command(). load() copies the logic's state
 * back into the controls and disables the combo while "Все" is ticked.
 */
#include "shipping/movement_log_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>

TForm74View::TForm74View(TForm74& logic, QWidget* parent)
    : ListWindowView(logic, logic.stock,
                     {textColumn(QStringLiteral("МТР"), QStringLiteral("marka"), 330),
                      textColumn(QStringLiteral("Склад"), QStringLiteral("s_caption"), 220),
                      numberColumn(QStringLiteral("Кол-во"), QStringLiteral("cnt"), 90),
                      centredColumn(QStringLiteral("Движение"), QStringLiteral("yesno"), 90),
                      numberColumn(QStringLiteral("Остаток"), QStringLiteral("all_cnt"), 90)},
                     parent),
      f_(logic) {
    grid->setMinimumSize(860, 460);
    // The style is asked per row and reads the cnt cell through the captured model. For example,
    // cnt 3 gives green 238,255,238, while cnt -3 or an empty cell gives red 255,238,238.
    grid->dataModel()->rowStyle = [model = grid->dataModel()](int row) {
        RowStyle s;
        s.background = TForm74::shade(model->cell(row, QStringLiteral("cnt"))) == TForm74::Shade::Incoming
                           ? QColor(238, 255, 238)
                           : QColor(255, 238, 238);
        return s;
    };
    allBox = new QCheckBox(QStringLiteral("Все"), this);
    commandRow->addWidget(allBox);
    auto* label = new QLabel(QStringLiteral("Склад прихода:"), this);
    // The combo lists the warehouses of logic.stocks by s_caption, and key() gives the chosen
    // row's key.
    warehouseBox = new KeyBox(logic.stocks, QStringLiteral("s_caption"), KeyBox::TrimmedTexts, this);
    label->setBuddy(warehouseBox);
    commandRow->addSpacing(12);
    commandRow->addWidget(label);
    commandRow->addWidget(warehouseBox);
    // The logic's flag is set before the handler runs, because onAllClicked reads allTicked.
    connect(allBox, &QCheckBox::clicked, this, [this](bool on) {
        f_.allTicked = on;
        command([this] { f_.onAllClicked(); });
    });
    connect(warehouseBox, &QComboBox::activated, this, [this] {
        // The chosen key is stored first, because onWarehouseCloseUp returns early without it.
        f_.warehouse = warehouseBox->key();
        command([this] { f_.onWarehouseCloseUp(); });
    });
    addExit();
    fixBorder();
}

void TForm74View::load() {
    ListWindowView::load();
    allBox->setChecked(f_.allTicked);
    warehouseBox->setKey(f_.warehouse);
    // The combo is disabled while "Все" is ticked, since the whole log is shown then.
    warehouseBox->setEnabled(f_.warehouseEnabled());
}
