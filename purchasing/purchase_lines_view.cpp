/*
 * Builds the window listing the lines of one purchase request: a "Заявка" header group with four
 * read-only-looking boxes, a grid over logic.purchase_spec, and Add, Delete and Exit commands. The
 * quantity and price cells carry a "..." button that hands off to TForm62's onQuantity and
 * onPrice, and activating a row calls onToggle. load fills the header boxes and the Add/Delete
 * enabled state from fields of the logic, which TForm60::onOpenLines sets before the window is
 * shown. Closing goes through reject, which asks the logic first.
 */
#include "purchasing/purchase_lines_view.h"

#include <QGridLayout>

TForm62View::TForm62View(TForm62& logic, QWidget* parent)
    : ListWindowView(logic, logic.purchase_spec,
                     {textColumn(QStringLiteral("МТР"), QStringLiteral("ii_s_caption"), 320),
                      numberColumn(QStringLiteral("Количество"), QStringLiteral("cnt"), 110),
                      centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("msm_s_caption"), 60),
                      moneyColumn(QStringLiteral("Цена"), QStringLiteral("gds_price"), 110),
                      centredColumn(QStringLiteral("Состояние"), QStringLiteral("s_state"), 100)},
                     parent),
      f_(logic) {
    QGridLayout* h = addHeaderGroup(QStringLiteral("Заявка"));
    number = addHeaderBox(h, 0, 0, QStringLiteral("Номер:"), 80);
    supplier = addHeaderBox(h, 0, 2, QStringLiteral("Контрагент:"), 330);
    delivery = addHeaderBox(h, 1, 0, QStringLiteral("Дата отгр.:"), 90);
    person = addHeaderBox(h, 1, 2, QStringLiteral("Исполнитель:"), 330);
    // Spare width goes to grid column 3 of the header, so the boxes keep the widths given above.
    h->setColumnStretch(3, 1);

    grid->setMinimumSize(740, 300);
    quantityCell = new TextWithButtonDelegate(grid);
    priceCell = new TextWithButtonDelegate(grid);
    // The indices follow the column list passed to the base: column 1 is "Количество" (cnt) and
    // column 3 is "Цена" (gds_price); reordering the columns means changing these numbers.
    grid->setItemDelegateForColumn(1, quantityCell);
    grid->setItemDelegateForColumn(3, priceCell);
    // The cell buttons run through command, as the close check in reject does, while row
    // activation below calls onToggle directly.
    connect(quantityCell, &TextWithButtonDelegate::buttonClicked, this, [this] { command([this] { f_.onQuantity(); }); });
    connect(priceCell, &TextWithButtonDelegate::buttonClicked, this, [this] { command([this] { f_.onPrice(); }); });
    onRowActivated([this] { f_.onToggle(); });

    addButton = addCommand(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    addButton->setDefault(true);
    deleteButton = addCommand(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    addExit();
    fixBorder();
}

void TForm62View::load() {
    ListWindowView::load();
    number->setText(f_.numberText);
    supplier->setText(f_.supplierText);
    delivery->setText(f_.deliveryText);
    person->setText(f_.personText);
    // Both flags are false for a request past drawing up (state above 0), so a read-only request
    // shows the commands greyed.
    addButton->setEnabled(f_.addEnabled);
    deleteButton->setEnabled(f_.deleteEnabled);
}

void TForm62View::reject() {
    // allowed starts false so a refusal keeps the window open; answered tells whether onCloseQuery
    // returned at all inside command.
    bool allowed = false, answered = false;
    command([&] {
        allowed = f_.onCloseQuery();
        answered = true;
    });
    // A database error while asking leaves nothing half done: the window may close.
    if (allowed || !answered) ListWindowView::reject();
}
