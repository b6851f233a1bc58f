/*
 * Builds the receipt-order list window: five data columns plus a trailing cell-button column over
 * the TForm37 list. Row painting, the command buttons, double clicks and header-click sorting all
 * call into TForm37, which holds the logic.
 */
#include "stock/receipt_orders_view.h"

#include <QHeaderView>

#include "data/list_form.h"

TForm37View::TForm37View(TForm37& logic, QWidget* parent)
    : ListWindowView(logic, logic.list(),
                     {[] {
                          GridColumn c = centredColumn(QStringLiteral("Дата"), QStringLiteral("date_in"), 90);
                          c.format = shortDate;
                          return c;
                      }(),
                      centredColumn(QStringLiteral("№ ордера"), QStringLiteral("id"), 75),
                      textColumn(QStringLiteral("№ сопр. док-та"), QStringLiteral("id_accomp_doc"), 110),
                      textColumn(QStringLiteral("Контрагент"), QStringLiteral("jp_caption"), 300),
                      textColumn(QStringLiteral("Склад"), QStringLiteral("dep_caption"), 170),
                      cellButtonColumn()},
                     parent),
      f_(logic) {
    grid->setMinimumSize(800, 380);
    DataSetModel* model = grid->dataModel();
    model->rowStyle = [model](int row) {
        RowStyle s;
        // cnt_accept is parsed as a number; a value above 0, e.g. "2", paints the row light red,
        // while "0" or an empty cell keeps the default style.
        if (TForm37::hasOpenLines(model->cell(row, QStringLiteral("cnt_accept")))) s.background = QColor(255, 238, 238);
        return s;
    };
    add_ = addCommand(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    add_->setDefault(true);
    edit_ = addCommand(QStringLiteral("Изменить"), [this] { f_.onEdit(); });
    delete_ = addCommand(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    addExit();
    onRowActivated([this] { f_.onOpenLines(); });
    onCellButton([this] { f_.onOpenLines(); });
    // A title sorts by its column; the "..." column's title does nothing.
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        const auto& columns = grid->dataModel()->columns();
        // The button column is last, so its title (section = size − 1) is ignored; with six
        // columns only sections 0 to 4 sort.
        if (section + 1 >= int(columns.size())) return;
        const QString field = columns[size_t(section)].field;
        command([this, field] { f_.onTitleClick(field); });
    });
    fixBorder();
}

void TForm37View::load() {
    ListWindowView::load();
    // Applied on each load, so addVisible and deleteVisible set on TForm37 before showing take
    // effect.
    add_->setVisible(f_.addVisible);
    delete_->setVisible(f_.deleteVisible);
}
