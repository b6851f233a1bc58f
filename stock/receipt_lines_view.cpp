/*
 * Shows one receipt order. A read-only header box above the grid holds the number, date, supplier,
 * accompanying document and store (in bold), filled from the order list's current row on each
 * load. Below it is the lines grid with an accepted-mark column, and lines not yet accepted are
 * tinted red. The commands map to TForm38: "Заявка" is the default button and a double click
 * accepts the current line.
 */
#include "stock/receipt_lines_view.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "data/list_form.h"

TForm38View::TForm38View(TForm38& logic, QWidget* parent)
    : ListWindowView(logic, logic.spec_in,
                     {textColumn(QStringLiteral("ТМЦ"), QStringLiteral("marka"), 300),
                      numberColumn(QStringLiteral("Кол-во"), QStringLiteral("cnt_gds"), 80),
                      centredColumn(QStringLiteral("Ед. изм."), QStringLiteral("msm_caption"), 60),
                      moneyColumn(QStringLiteral("Цена"), QStringLiteral("price"), 90),
                      moneyColumn(QStringLiteral("Сумма"), QStringLiteral("summa"), 100),
                      centredColumn(QStringLiteral("  "), QStringLiteral("plus"), 40)},
                     parent),
      f_(logic) {
    auto* header = new QGroupBox(QStringLiteral("Приходный ордер"), this);
    auto* form = new QFormLayout(header);
    auto readOnly = [header] {
        auto* e = new QLineEdit(header);
        e->setReadOnly(true);
        return e;
    };
    number = readOnly();
    date = readOnly();
    supplier = readOnly();
    document = readOnly();
    store = new QLabel(header);
    store->setAlignment(Qt::AlignCenter);
    QFont bold = store->font();
    bold.setBold(true);
    store->setFont(bold);
    form->addRow(QStringLiteral("Номер:"), number);
    form->addRow(QStringLiteral("Дата:"), date);
    form->addRow(QStringLiteral("Контрагент:"), supplier);
    form->addRow(QStringLiteral("Сопроводит. док-т:"), document);
    form->addRow(store);
    // Index 0 puts the header above the grid and buttons the base view already placed; the cast
    // relies on the base layout being a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, header);

    grid->setMinimumSize(720, 300);
    DataSetModel* model = grid->dataModel();
    model->rowStyle = [model](int row) {
        RowStyle s;
        // Any "plus" value other than "ok", an empty cell included, counts as open and gets the
        // tint.
        if (TForm38::isOpen(model->cell(row, QStringLiteral("plus")))) s.background = QColor(255, 238, 238);
        return s;
    };
    addCommand(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    addCommand(QStringLiteral("Заявка"), [this] { f_.onPurchaseLines(); })->setDefault(true);
    addCommand(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    addExit();
    onRowActivated([this] { f_.onAccept(); });
    fixBorder();
}

void TForm38View::load() {
    ListWindowView::load();
    number->setText(f_.header(QStringLiteral("id")));
    date->setText(shortDate(f_.header(QStringLiteral("date_in"))));
    supplier->setText(f_.header(QStringLiteral("jp_caption")).trimmed());
    document->setText(f_.header(QStringLiteral("id_accomp_doc")).trimmed());
    store->setText(f_.header(QStringLiteral("dep_caption")).trimmed());
}
