/*
 * Shows the ready request lines with a "Все" tick box, a Выбрать button and an exit; a double
 * click on a row runs the same onChoose as the button. Clicks write into TForm70 first, then run
 * its handler through command(). load() mirrors the logic's state and enables Выбрать only in mode
 * 1 while chooseEnabled holds.
 */
#include "shipping/ready_lines_view.h"

#include <QCheckBox>
#include <QHBoxLayout>

#include "data/widgets/list_form_view.h"
#include "shipping/finished_store_view.h"

TForm70View::TForm70View(TForm70& logic, QWidget* parent)
    : ListWindowView(logic, logic.app_spec,
                     {centredColumn(QStringLiteral("Заявка"), QStringLiteral("id_app_doc"), 55),
                      dateColumn(QStringLiteral("Дата отгр."), QStringLiteral("d_out"), 80),
                      textColumn(QStringLiteral("Контрагент"), QStringLiteral("s_full_caption"), 170),
                      textColumn(QStringLiteral("Исполнитель"), QStringLiteral("p_s_caption"), 150),
                      textColumn(QStringLiteral("Изделие"), QStringLiteral("ii_s_caption"), 190),
                      textColumn(QStringLiteral("Цвет"), QStringLiteral("ral_s_caption"), 160),
                      centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("s_identification"), 55),
                      numberColumn(QStringLiteral("Готово"), QStringLiteral("done"), 60),
                      numberColumn(QStringLiteral("Отгружено"), QStringLiteral("shipped"), 80),
                      numberColumn(QStringLiteral("Требуется"), QStringLiteral("cnt"), 80),
                      numberColumn(QStringLiteral("На складе"), QStringLiteral("stk_cnt"), 80),
                      moneyColumn(QStringLiteral("Цена"), QStringLiteral("price"), 75)},
                     parent),
      f_(logic) {
    // Wider than the screen allows: the grid scrolls inside the window.
    grid->setMinimumSize(1200, 380);
    allBox = new QCheckBox(QStringLiteral("Все"), this);
    commandRow->addWidget(allBox);
    // The flag is stored before onAllClicked reads it to decide on the filter.
    connect(allBox, &QCheckBox::clicked, this, [this](bool on) {
        f_.allTicked = on;
        command([this] { f_.onAllClicked(); });
    });
    addStretch();
    chooseButton = addCommand(QStringLiteral("Выбрать"), [this] { f_.onChoose(); });
    chooseButton->setDefault(true);
    addExit();
    // onChoose refuses outside mode 1 itself, so a double click from the main menu does nothing.
    onRowActivated([this] { f_.onChoose(); });
    fixBorder();
}

void TForm70View::load() {
    ListWindowView::load();
    allBox->setChecked(f_.allTicked);
    // For example, from the main menu Tag is 0, so the button stays disabled even though
    // chooseEnabled is true again after the showing.
    chooseButton->setEnabled(f_.chooseEnabled && f_.Tag == 1);
}
