// Nomenclature kinds TForm28 with the card TForm29, over the demo plant: the checks every list of
// named rows passes, and what the kinds do besides.
#include <gtest/gtest.h>

#include "catalogue/item_card.h"
#include "catalogue/item_list.h"
#include "catalogue/kind_card.h"
#include "catalogue/kind_list.h"
#include "data/datamodule.h"
#include "named_list_suite.h"

namespace {

// Traits that feed the kinds into the typed NamedListTest suite: the list and card types, the
// dataset of rows, the card's lookups, and the saves, searches and deletion it checks.
struct KindList {
    using List = TForm28;
    using Card = TForm29;
    // Match the 1 and 0 that TForm29 passes to CardForm.
    static constexpr int addMode = 1, changeMode = 0;
    static DataSet& rows(TDataModule6& dm) { return dm.nomenclature; }
    static void search(List& f) { f.onSearch(); }
    static std::vector<DataSet*> lookups(Card& card) { return {&card.cb_department}; }
    static std::vector<NamedListSave<Card>> saves() {
        const auto set = [](QString name, std::optional<qint64> department) {
            return [=](Card& card) {
                card.name = name;
                card.department = department;
            };
        };
        // The first case shows ' Крепёж ' trimmed to 'Крепёж'. The last shows the quotes in
        // Заготовки 'цех' doubled in the update text.
        return {
            {"new kind of a store", {}, {}, set(QStringLiteral(" Крепёж "), 6), QStringLiteral("Крепёж"),
             QStringLiteral("insert into cmn_inventory_items.nomenclature(s_caption, id_department)VALUES('Крепёж' ,6)")},
            // Stored with department 0, which does not exist: the list joins the store and leaves it out.
            {"new kind without a store", {}, {}, set(QStringLiteral("Тара"), std::nullopt), QString(),
             QStringLiteral("insert into cmn_inventory_items.nomenclature(s_caption, id_department)VALUES('Тара' ,0)")},
            {"changed kind", QStringLiteral("Заготовки"),
             [](Card& card) {
                 // Row 4 opens with its stored name and department 7.
                 EXPECT_EQ(card.name, QStringLiteral("Заготовки"));
                 EXPECT_EQ(card.department, 7);
             },
             set(QStringLiteral("Заготовки 'цех'"), 7), QStringLiteral("Заготовки 'цех'"),
             QStringLiteral("UPDATE cmn_inventory_items.nomenclature SET s_caption='Заготовки ''цех''', id_department=7 where id=4")},
        };
    }
    static std::vector<NamedListSearch> searches() {
        // Pairs of search text and expected row count; the empty text expects 7.
        return {{QStringLiteral("Труб"), 1}, {QStringLiteral("профиль"), 0}, {QStringLiteral("за"), 1}, {QString(), 7}};
    }
    static NamedListDelete deletion() {
        return {{}, QStringLiteral("Вспомогательные материалы"), QStringLiteral("delete from cmn_inventory_items.nomenclature where id=7")};
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Kinds, NamedListTest, KindList);

// A fixture over the same traits, for checks only the kinds have.
class Kinds : public NamedListTest<KindList> {};

TEST_F(Kinds, KindWithoutAStoreIsStoredWithZero) {
    openFromMenu([&](TForm28& f) {
        ui.onShow<TForm29>([&](TForm29& card) {
            card.name = QStringLiteral("Тара");
            card.department.reset();
            EXPECT_TRUE(run([&] { card.onSave(); }));
        });
        EXPECT_TRUE(run([&] { f.onAdd(); }));
    });
    // The empty optional reaches the table as 0 through value_or(0).
    EXPECT_EQ(scalar(QStringLiteral("select id_department from cmn_inventory_items.nomenclature where s_caption='Тара'")),
              QStringLiteral("0"));
}

TEST_F(Kinds, DeletedKindLeavesItsItemsTheirKind) {
    openFromMenu([&](TForm28& f) {
        goTo(QStringLiteral("Вспомогательные материалы"));
        ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
        EXPECT_TRUE(run([&] { f.onDelete(); }));
    });
    // The delete touches only the nomenclature table, so item 5 keeps kind 7.
    EXPECT_EQ(scalar(QStringLiteral("select id_nom from cmn_inventory_items.inventory_items where id=5")), QStringLiteral("7"));
}

TEST_F(Kinds, CellButtonShowsTheKindsItemsAndPresetsTheKind) {
    openFromMenu([&](TForm28& f) {
        goTo(QStringLiteral("Кронштейны и комплектующие"));
        ui.onShow<TForm3>([&](TForm3& catalogue) {
            DataSet& items = dm.inventory_items;
            // The filter for this kind leaves exactly one item.
            ASSERT_EQ(items.recordCount(), 1);
            EXPECT_EQ(items.text(QStringLiteral("marka")), QStringLiteral("Кронштейн КР-250"));
            EXPECT_EQ(catalogue.Tag, 0);
            // An item added from the filtered catalogue starts with the preset kind 6.
            ui.onShow<TForm7>([](TForm7& card) { EXPECT_EQ(card.kind, 6); });
            EXPECT_TRUE(run([&] { catalogue.onAdd(); }));
        });
        EXPECT_TRUE(run([&] { f.onItems(); }));
    });
    // Once onItems returns, the test expects presetKind back at -1 and the items dataset
    // unfiltered with an empty filter.
    EXPECT_EQ(forms.get<TForm3>().presetKind, -1);
    EXPECT_FALSE(dm.inventory_items.filtered());
    EXPECT_TRUE(dm.inventory_items.filter().isEmpty());
}

}  // namespace
