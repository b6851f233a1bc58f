/*
 * A Qt view for the lines window of one request, a grid over the logic object's `app_spec` dataset
 * under a header group of five text boxes. The constructor builds the columns, the header, the row
 * colouring and the two commands, which call back into the `TForm42` held in `f_`. `load` runs
 * after the base load and copies the header texts and the enabled flags from that object, so the
 * object must have its fields set before the view is loaded.
 */
#include "requests/request_lines_view.h"

#include <QGridLayout>

TForm42View::TForm42View(TForm42& logic, QWidget* parent)
    : ListWindowView(logic, logic.app_spec,
                     {textColumn(QStringLiteral("Изделие"), QStringLiteral("ii_s_caption"), 280),
                      numberColumn(QStringLiteral("Количество"), QStringLiteral("cnt"), 80),
                      centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("msm_s_caption"), 60),
                      textColumn(QStringLiteral("Цвет"), QStringLiteral("ral_s_code"), 250),
                      moneyColumn(QStringLiteral("Цена"), QStringLiteral("price"), 80),
                      moneyColumn(QStringLiteral("Себес."), QStringLiteral("cost_price"), 80),
                      centredColumn(QStringLiteral("Состояние"), QStringLiteral("s_state"), 95)},
                     parent),
      f_(logic) {
    // Header boxes sit in columns 0 and 2 of this grid, in three rows; the performer box shares
    // row 1 with the production date.
    QGridLayout* h = addHeaderGroup(QStringLiteral("Заявка"));
    number = addHeaderBox(h, 0, 0, QStringLiteral("Номер:"), 80);
    contractor = addHeaderBox(h, 0, 2, QStringLiteral("Контрагент:"), 330);
    mnfDate = addHeaderBox(h, 1, 0, QStringLiteral("Дата пр-ва:"), 90);
    person = addHeaderBox(h, 1, 2, QStringLiteral("Исполнитель:"), 330);
    outDate = addHeaderBox(h, 2, 0, QStringLiteral("Дата отгр.:"), 90);
    // Only column 3 stretches in the header grid, so it alone takes the spare width.
    h->setColumnStretch(3, 1);

    grid->setMinimumSize(960, 300);
    DataSetModel* model = grid->dataModel();
    // The lambda keeps the model pointer, not the view. A row whose `state` passes
    // `TForm42::drawnUp` gets a light red background, and any other row keeps a default
    // `RowStyle`.
    model->rowStyle = [model](int row) {
        RowStyle s;
        if (TForm42::drawnUp(model->cell(row, QStringLiteral("state")))) s.background = QColor(255, 238, 238);
        return s;
    };
    // Both commands only forward to the logic object. Whether they can be clicked is decided in
    // `load` from `addEnabled` and `deleteEnabled`.
    addButton = addCommand(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    deleteButton = addCommand(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    addExit();
    fixBorder();
}

// The base load runs first, and only then are the header texts and button states copied from the
// logic object. `TForm41::onOpenLines` fills these fields through `takeRequest` and sets the flags
// before the window is shown.
void TForm42View::load() {
    ListWindowView::load();
    number->setText(f_.numberText);
    mnfDate->setText(f_.mnfText);
    contractor->setText(f_.contractorText);
    outDate->setText(f_.outText);
    person->setText(f_.personText);
    addButton->setEnabled(f_.addEnabled);
    deleteButton->setEnabled(f_.deleteEnabled);
}
