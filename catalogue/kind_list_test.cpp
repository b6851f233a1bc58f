// Nomenclature kinds TForm28 with the card TForm29, over the demo plant.
#include <gtest/gtest.h>

#include "catalogue/item_card.h"
#include "catalogue/item_list.h"
#include "catalogue/kind_card.h"
#include "catalogue/kind_list.h"
#include "data/datamodule.h"
#include "test_db.h"

namespace {

class Kinds : public DbTest {
protected:
    TForm28& list = forms.get<TForm28>();
    DataSet& kinds = dm.nomenclature;

    // The main menu opens the shared list before and closes it after.
    void openFromMenu(std::function<void(TForm28&)> inside) {
        ui.onShow<TForm28>(std::move(inside));
        list.showFromMenu();
    }
    void goTo(const QString& caption) { ASSERT_TRUE(kinds.locate(QStringLiteral("s_caption"), caption)); }
};

TEST_F(Kinds, CardStatements) {
    struct Case {
        const char* what;
        bool change;  // "Изменить" on "Заготовки" instead of "Добавить"
        QString name;
        std::optional<qint64> department;
        QString statement;
    };
    const Case cases[] = {
        {"new kind of a store", false, QStringLiteral(" Крепёж "), 6,
         QStringLiteral("insert into cmn_inventory_items.nomenclature(s_caption, id_department)VALUES('Крепёж' ,6)")},
        {"new kind without a store", false, QStringLiteral("Тара"), std::nullopt,
         QStringLiteral("insert into cmn_inventory_items.nomenclature(s_caption, id_department)VALUES('Тара' ,0)")},
        {"changed kind", true, QStringLiteral("Заготовки 'цех'"), 7,
         QStringLiteral("UPDATE cmn_inventory_items.nomenclature SET s_caption='Заготовки ''цех''', id_department=7 where id=4")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearSent();
        openFromMenu([&](TForm28& f) {
            ui.onShow<TForm29>([&](TForm29& card) {
                EXPECT_EQ(card.Tag, c.change ? 0 : 1);
                EXPECT_TRUE(card.cb_department.active());
                if (c.change) {
                    EXPECT_EQ(card.name, QStringLiteral("Заготовки"));
                    EXPECT_EQ(card.department, 7);
                } else {
                    EXPECT_TRUE(card.name.isEmpty());
                }
                card.name = c.name;
                card.department = c.department;
                EXPECT_TRUE(run([&] { card.onSave(); }));
                EXPECT_TRUE(card.takeCloseRequest());
            });
            if (c.change) {
                goTo(QStringLiteral("Заготовки"));
                const int row = kinds.recNo();
                EXPECT_TRUE(run([&] { f.onEdit(); }));
                EXPECT_EQ(kinds.recNo(), row) << "the changed row stays current";
            } else {
                EXPECT_TRUE(run([&] { f.onAdd(); }));
                EXPECT_EQ(kinds.recNo(), 1) << "after adding the list starts at its first row";
            }
        });
        EXPECT_EQ(sent(), QStringList{c.statement});
    }
    // A kind without a store is stored with 0 and, with no department 0, not listed.
    EXPECT_EQ(scalar(QStringLiteral("select id_department from cmn_inventory_items.nomenclature where s_caption='Тара'")),
              QStringLiteral("0"));
    openFromMenu([&](TForm28&) { EXPECT_FALSE(kinds.locate(QStringLiteral("s_caption"), QStringLiteral("Тара"))); });
}

TEST_F(Kinds, BlankNameIsRefused) {
    openFromMenu([&](TForm28& f) {
        ui.onShow<TForm29>([&](TForm29& card) {
            card.name = QStringLiteral("  ");
            ui.expectError(kAllFieldsRequired);
            EXPECT_TRUE(run([&] { card.onSave(); }));
            EXPECT_FALSE(card.takeCloseRequest());
        });
        EXPECT_TRUE(run([&] { f.onAdd(); }));
    });
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(Kinds, SearchFindsTheBeginningOfTheName) {
    struct Case {
        QString typed;
        int shown;
    };
    const Case cases[] = {{QStringLiteral("Труб"), 1}, {QStringLiteral("профиль"), 0}, {QStringLiteral("за"), 1}, {QString(), 7}};
    openFromMenu([&](TForm28& f) {
        for (const Case& c : cases) {
            f.search = c.typed;
            EXPECT_TRUE(run([&] { f.onSearchChanged(); }));
            EXPECT_EQ(kinds.recordCount(), c.shown) << c.typed.toStdString();
        }
    });
}

TEST_F(Kinds, DeletedKindLeavesItsItemsTheirKind) {
    openFromMenu([&](TForm28& f) {
        goTo(QStringLiteral("Вспомогательные материалы"));
        ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
        EXPECT_TRUE(run([&] { f.onDelete(); }));
        EXPECT_FALSE(kinds.locate(QStringLiteral("s_caption"), QStringLiteral("Вспомогательные материалы")));
    });
    EXPECT_EQ(sent(), QStringList{QStringLiteral("delete from cmn_inventory_items.nomenclature where id=7")});
    EXPECT_EQ(scalar(QStringLiteral("select id_nom from cmn_inventory_items.inventory_items where id=5")), QStringLiteral("7"));
}

TEST_F(Kinds, CellButtonShowsTheKindsItemsAndPresetsTheKind) {
    openFromMenu([&](TForm28& f) {
        goTo(QStringLiteral("Кронштейны и комплектующие"));
        ui.onShow<TForm3>([&](TForm3& catalogue) {
            DataSet& items = dm.inventory_items;
            ASSERT_EQ(items.recordCount(), 1);
            EXPECT_EQ(items.text(QStringLiteral("marka")), QStringLiteral("Кронштейн КР-250"));
            EXPECT_EQ(catalogue.Tag, 0);
            ui.onShow<TForm7>([](TForm7& card) { EXPECT_EQ(card.kind, 6); });
            EXPECT_TRUE(run([&] { catalogue.onAdd(); }));
        });
        EXPECT_TRUE(run([&] { f.onItems(); }));
    });
    EXPECT_EQ(forms.get<TForm3>().presetKind, -1);
    EXPECT_FALSE(dm.inventory_items.filtered());
    EXPECT_TRUE(dm.inventory_items.filter().isEmpty());
}

}  // namespace
