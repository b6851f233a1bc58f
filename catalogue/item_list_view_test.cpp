// The catalogue grids: what a row shows.
#include <gtest/gtest.h>

#include "catalogue/item_list_view.h"
#include "catalogue/item_picker.h"
#include "catalogue/item_picker_view.h"
#include "test_db.h"

namespace {

// A fixture with only the demo database; each test builds its views itself.
class ItemListView : public DbTest {};

// The text and background of a cell of the row whose `marka` is given.
struct Cell {
    QString text;
    bool green;
};
// Finds the column by its header title and the row by `marka`. It returns the shown text and
// whether the background is the painted green.
Cell cellOf(DataGrid* grid, const QString& marka, const QString& title) {
    DataSetModel* m = grid->dataModel();
    int column = -1;
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == title) column = c;
    for (int r = 0; r < m->rowCount(); ++r) {
        if (m->cell(r, QStringLiteral("marka")) != marka) continue;
        const QModelIndex i = m->index(r, column);
        // Unpainted rows return no background, and the invalid colour then compares unequal to the
        // green.
        return {m->data(i, Qt::DisplayRole).toString(), m->data(i, Qt::BackgroundRole).value<QColor>() == QColor(238, 255, 238)};
    }
    // Records the failure but lets the test go on with an empty Cell.
    ADD_FAILURE() << "no row " << marka.toStdString();
    return {};
}

TEST_F(ItemListView, CostPriceInKopecksAndPaintedRowsOnGreenInBothLists) {
    // A long fraction shows the cost to two decimals with a comma (95,83). Whole and one-decimal
    // costs drop trailing zeros (402, 46,5).
    exec("update cmn_inventory_items.inventory_items set cost_price = 95.833333333333 where id = 1");
    TForm3& list = forms.get<TForm3>();
    TForm3View view(list);
    list.list().open();
    struct Case {
        const char* marka;
        const char* cost;
        bool painted;
    };
    const Case cases[] = {
        {"Лист х/к 0,8 мм 1250×2500", "95,83", false},
        {"Полка стеллажная ПС-800", "402", true},
        {"Заготовка кронштейна 250", "46,5", false},
    };
    TForm303& picker = forms.get<TForm303>();
    // Type -1 is excluded; the checked rows have other types, so the picker lists them.
    picker.setCondition(QStringLiteral("where ii.id_type <> -1"));
    TForm303View pickerView(picker);
    picker.inventory_items.open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marka);
        const Cell cost = cellOf(view.grid, QString::fromUtf8(c.marka), QStringLiteral("Себес."));
        EXPECT_EQ(cost.text, QString::fromUtf8(c.cost));
        EXPECT_EQ(cost.green, c.painted);
        EXPECT_EQ(cellOf(pickerView.grid, QString::fromUtf8(c.marka), QStringLiteral("Наименование")).green, c.painted);
    }
    picker.inventory_items.close();
    list.list().close();
}

}  // namespace
