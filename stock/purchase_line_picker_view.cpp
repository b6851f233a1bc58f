/*
 * Shows TForm65's purchase lines in a grid with extended selection and keeps its own list of the
 * rows in the order they were selected, so the logic can take them in that order. The selection
 * signal appends newly selected rows and drops deselected ones, and a model reset empties the
 * list. On store, the recorded rows that are still selected go to the logic as record numbers
 * counted from 1. "Выбрать" or a double click then calls onChoose.
 */
#include "stock/purchase_line_picker_view.h"

#include <QItemSelectionModel>

TForm65View::TForm65View(TForm65& logic, QWidget* parent)
    : ListWindowView(logic, logic.purchase_spec,
                     {textColumn(QStringLiteral("Наименование"), QStringLiteral("ii_s_caption"), 300),
                      centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("msm_s_caption"), 60),
                      numberColumn(QStringLiteral("Количество"), QStringLiteral("cnt"), 90),
                      centredColumn(QStringLiteral("Заявка"), QStringLiteral("id_purchase_doc"), 60),
                      moneyColumn(QStringLiteral("Цена"), QStringLiteral("gds_price"), 90),
                      textColumn(QStringLiteral("Состояние"), QStringLiteral("s_state"), 100)},
                     parent),
      f_(logic) {
    grid->setMinimumSize(720, 320);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                for (const QModelIndex& i : deselected.indexes()) chosen_.removeAll(i.row());
                for (const QModelIndex& i : selected.indexes())
                    if (!chosen_.contains(i.row())) chosen_ << i.row();
            });
    // After a reset, the old row numbers would point at other records.
    connect(grid->dataModel(), &QAbstractItemModel::modelReset, this, [this] { chosen_.clear(); });
    addCommand(QStringLiteral("Выбрать"), [this] { f_.onChoose(); })->setDefault(true);
    addExit();
    onRowActivated([this] { f_.onChoose(); });
    fixBorder();
}

void TForm65View::store() {
    ListWindowView::store();
    f_.selection.clear();
    const QItemSelectionModel* model = grid->selectionModel();
    // isRowSelected needs every column of the row selected, so a row left only partly selected is
    // not passed on; adding 1 turns grid row 0 into record number 1.
    for (int row : chosen_)
        if (model->isRowSelected(row, QModelIndex())) f_.selection << row + 1;
}
