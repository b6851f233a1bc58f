// Current production (46) and the way it opens the material reserve.
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "requests/current_production.h"
#include "stock/reserve.h"
#include "test_db.h"

namespace {

class CurrentProduction : public DbTest {
protected:
    TForm46& window = forms.get<TForm46>();

    QStringList rows() {
        QStringList out;
        DataSet& ds = window.app_spec;
        for (ds.first(); !ds.eof(); ds.next())
            out << QStringList{ds.text("ii_s_caption"), ds.text("ral_s_caption"), ds.text("gds_s_caption"),
                               ds.text("sum_all"), ds.text("done"), ds.text("cnt_done"), ds.text("s_state")}
                       .join('|');
        return out;
    }
};

// Lines with something left to make, being drawn up or reserved but not taken into work, summed
// per product, colour and state.
TEST_F(CurrentProduction, ListsLinesNotYetInWork) {
    // Another shelf line in RAL 5005 of request № 3, reserved but not in work: a row of its own.
    exec("insert into mnf_app.app_spec(id_app_doc, id_ii, cnt, done, id_ral, id_gds, price, cost_price, state, accept) "
         "values (3, 15, 10, 4, 8, 11, 600, 402, 1, false), (3, 15, 5, 0, 8, 11, 600, 402, 0, false), "
         "(3, 15, 9, 9, 8, 11, 600, 402, 0, false), (3, 15, 6, 0, 8, 11, 600, 402, 1, true)");
    ui.onShow<TForm46>([&](TForm46& f) {
        EXPECT_TRUE(f.app_spec.active());
        QStringList expected{
            "Заготовка кронштейна 250|Без покраски|Лист х/к 1,5 мм 1250×2500|200|0.0000|200.0000|Оформление",
            "Полка стеллажная ПС-800|Порошковая краска RAL 5005 синяя|Заготовка полки 800×400|30|0.0000|30.0000|Оформление",
            "Полка стеллажная ПС-800|Порошковая краска RAL 5005 синяя|Заготовка полки 800×400|10|4.0000|6.0000|Склад",
            "Стойка стеллажа оцинкованная СТ-1800Ц|Без покраски|Заготовка стойки 1800|50|0.0000|50.0000|Оформление",
            "Заготовка стойки 1800|Без покраски|Труба профильная 40×20×1,5|1000|0.0000|1000.0000|Оформление",
        };
        QStringList shown = rows();
        // The two shelf rows share their name and come in either order.
        shown.sort();
        expected.sort();
        EXPECT_EQ(shown, expected);
    });
    ASSERT_TRUE(run([&] { window.showFromMenu(); }));
    EXPECT_FALSE(window.app_spec.active());
}

TEST_F(CurrentProduction, DoubleClickOpensTheReserveForTheRowsLines) {
    window.app_spec.open();
    ASSERT_TRUE(window.app_spec.locate("ii_s_caption", "Полка стеллажная ПС-800"));
    clearSent();
    ui.onShow<TForm48>([&](TForm48& reserve) {
        EXPECT_EQ(reserve.Tag, 46);
        DataSet& lines = dm.app_spec;
        EXPECT_TRUE(lines.active());
        EXPECT_EQ(lines.filter(), QStringLiteral("cnt_done>0 and state=0"));
        ASSERT_EQ(lines.recordCount(), 1);
        EXPECT_EQ(lines.text("id"), QStringLiteral("7"));
        EXPECT_EQ(lines.text("gds_need"), QStringLiteral("25.0000"));
    });
    ASSERT_TRUE(run([&] { window.onRowActivated(); }));
    EXPECT_FALSE(dm.app_spec.active());
    EXPECT_FALSE(dm.app_spec.filtered());
    ASSERT_EQ(observer.queries().size(), 1u);
    EXPECT_TRUE(observer.queries()[0].contains("ii.id = 15 and"));
    // An empty list opens nothing.
    exec("update mnf_app.app_spec set done=cnt");
    window.app_spec.refresh();
    ASSERT_TRUE(window.app_spec.isEmpty());
    ASSERT_TRUE(run([&] { window.onRowActivated(); }));
}

}  // namespace
