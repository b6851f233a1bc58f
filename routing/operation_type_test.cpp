// Operation types: the list TForm8 and the card TForm9, over the demo plant: the checks every list of
// named rows passes, and what the operation types do besides.
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "named_list_suite.h"
#include "routing/operation_card.h"
#include "routing/operation_type_card.h"
#include "routing/operation_type_list.h"

namespace {

// Traits that the shared named-list suite runs over: the list and card types, their add and change
// modes, the data set, and tables of saves, searches and a deletion with the statements expected.
struct OperationTypeList {
    using List = TForm8;
    using Card = TForm9;
    // These match TForm9: mode 1 adds and mode 2 changes.
    static constexpr int addMode = 1, changeMode = 2;
    static DataSet& rows(TDataModule6& dm) { return dm.operation_type; }
    static void search(List& f) { f.onSearch(); }
    // The type card has no lookup data sets to check.
    static std::vector<DataSet*> lookups(Card&) { return {}; }
    static std::vector<NamedListSave<Card>> saves() {
        // Makes a step that types a name and description into the card. Each entry below pairs
        // such a step with the list name and the exact statement expected.
        const auto set = [](QString name, QString description) {
            return [=](Card& card) {
                card.name = name;
                card.description = description;
            };
        };
        return {
            {"new type, trimmed", {}, {}, set(QStringLiteral("  Резка лазером "), QStringLiteral(" Волоконный лазер ")),
             QStringLiteral("Резка лазером"),
             QStringLiteral("insert into mnf_operation.operation_type(s_caption, s_description)VALUES('Резка лазером' ,'Волоконный лазер')")},
            {"new type without description", {}, {}, set(QStringLiteral("Сверловка"), QString()), QStringLiteral("Сверловка"),
             QStringLiteral("insert into mnf_operation.operation_type(s_caption, s_description)VALUES('Сверловка' ,'')")},
            {"changed type with apostrophes", QStringLiteral("Гибка"),
             [](Card& card) {
                 EXPECT_EQ(card.name, QStringLiteral("Гибка"));
                 EXPECT_EQ(card.description, QStringLiteral("Гибка на листогибочном прессе"));
             },
             set(QStringLiteral("Гибка 'П'"), QStringLiteral("Пресс 'Amada'")), QStringLiteral("Гибка 'П'"),
             QStringLiteral("UPDATE mnf_operation.operation_type SET s_caption='Гибка ''П''', s_description='Пресс ''Amada''' where id=3")},
        };
    }
    static std::vector<NamedListSearch> searches() {
        // Each pair is a search text and the number of rows it leaves. The empty text shows all 8
        // types, and an apostrophe matches none.
        return {{QStringLiteral("Св"), 1}, {QStringLiteral("зач"), 1}, {QStringLiteral("лазер"), 0}, {QStringLiteral("'"), 0}, {QString(), 8}};
    }
    // A type no operation uses.
    static NamedListDelete deletion() {
        // Row 9 is inserted so that the deletion touches a type with no operations; the suite
        // expects exactly the delete by id.
        return {QStringLiteral("insert into mnf_operation.operation_type(id, s_caption, s_description) values (9, 'Фрезеровка', '')"),
                QStringLiteral("Фрезеровка"), QStringLiteral("delete from mnf_operation.operation_type where id=9")};
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(OperationTypes, NamedListTest, OperationTypeList);

class OperationTypes : public NamedListTest<OperationTypeList> {
protected:
    // Refers to the shared data set so the tests can check its state after the windows close.
    DataSet& types = dm.operation_type;
};

TEST_F(OperationTypes, DeleteIsRefusedWhileOperationsUseTheType) {
    openFromMenu([&](TForm8& f) {
        goTo(QStringLiteral("Резка"));
        // The deletion is confirmed, then the database refuses it with an error naming
        // "operation". The row stays both in the list and in the table.
        ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
        ui.expectMessageContaining(QStringLiteral("operation"), QStringLiteral("Ошибка"), Icon::Error);
        EXPECT_FALSE(run([&] { f.onDelete(); }));
        EXPECT_TRUE(types.locate(QStringLiteral("s_caption"), QStringLiteral("Резка")));
    });
    EXPECT_EQ(count(QStringLiteral("mnf_operation.operation_type where s_caption='Резка'")), 1);
}

TEST_F(OperationTypes, DeletingTheLastTypeLeavesNoCurrentRow) {
    exec(QStringLiteral("create temp table keep as select 1;"));
    // Emptying the tables that refer to operation types lets the last type, id 8, be deleted
    // without a refusal.
    exec(QStringLiteral("truncate accounts_dep.smena, accounts_dep.person_temp, mnf_proc_tech.tp_operation, mnf_operation.operation cascade"));
    exec(QStringLiteral("delete from mnf_operation.operation_type where id<>8"));
    openFromMenu([&](TForm8& f) {
        ASSERT_EQ(types.recordCount(), 1);
        ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
        EXPECT_TRUE(run([&] { f.onDelete(); }));
        EXPECT_TRUE(types.isEmpty());
        // recNo 0 means the emptied list has no current row.
        EXPECT_EQ(types.recNo(), 0);
    });
    EXPECT_EQ(sent(), QStringList{QStringLiteral("delete from mnf_operation.operation_type where id=8")});
}

TEST_F(OperationTypes, ChoosingHandsTheTypeToTheOperationCard) {
    TForm10& card = forms.get<TForm10>();
    // Tag 1 opens the operation card in add mode.
    card.Tag = 1;
    ui.onShow<TForm10>([&](TForm10& c) {
        ui.onShow<TForm8>([&](TForm8& f) {
            EXPECT_TRUE(f.search.isEmpty());
            EXPECT_FALSE(types.filtered());
            goTo(QStringLiteral("Сварка"));
            EXPECT_TRUE(run([&] { f.onEdit(); }));  // a double click
            // A true close request means the chooser asked to close after handing the row over.
            EXPECT_TRUE(f.takeCloseRequest());
        });
        EXPECT_TRUE(run([&] { c.onChooseType(); }));
        EXPECT_EQ(c.typeBox, QStringLiteral("Сварка"));
        EXPECT_EQ(c.typeId, 4);
        // After choosing, the list is back to its keeping look: no search box, no default edit
        // button, and the shared types data set is closed.
        EXPECT_FALSE(list.hasSearch() || list.editIsDefault);
        EXPECT_FALSE(types.active());
    });
    forms.ui().showModal(card);
    // Choosing alone writes nothing to the database.
    EXPECT_TRUE(sent().isEmpty());
}

// A search typed while choosing narrows the shared list only for that choice: nothing of it is left
// for the next showing or for the other windows that read the types.
TEST_F(OperationTypes, SearchTypedWhileChoosingIsGoneAfterwards) {
    TForm10& card = forms.get<TForm10>();
    ui.onShow<TForm8>([&](TForm8& f) {
        EXPECT_TRUE(f.hasSearch());
        f.search = QStringLiteral("лазер");
        EXPECT_TRUE(run([&] { f.onSearch(); }));
        ASSERT_TRUE(types.isEmpty());
        EXPECT_TRUE(run([&] { f.onEdit(); }));
        EXPECT_FALSE(f.takeCloseRequest()) << "nothing to choose: the list stays";
        f.search = QStringLiteral("Св");
        EXPECT_TRUE(run([&] { f.onSearch(); }));
        EXPECT_TRUE(run([&] { f.onEdit(); }));
        EXPECT_TRUE(f.takeCloseRequest());
    });
    EXPECT_TRUE(run([&] { card.onChooseType(); }));
    EXPECT_EQ(card.typeBox, QStringLiteral("Сварка"));
    // Once the chooser closes, the filter is lifted; a later opening from the menu shows all 8
    // types and an empty search.
    EXPECT_FALSE(types.filtered());
    openFromMenu([&](TForm8& f) {
        EXPECT_FALSE(f.hasSearch());
        EXPECT_TRUE(f.search.isEmpty());
        EXPECT_EQ(types.recordCount(), 8);
    });
}

// "Записать" changes the type the card was opened on, wherever the list has moved since.
TEST_F(OperationTypes, CardChangesTheRowItWasOpenedOn) {
    openFromMenu([&](TForm8& f) {
        goTo(QStringLiteral("Гибка"));
        ui.onShow<TForm9>([&](TForm9& card) {
            // Moving the list to "Сварка" while the card is open does not change the row saved:
            // the card keeps the id of "Гибка".
            goTo(QStringLiteral("Сварка"));
            card.name = QStringLiteral("Гибка листа");
            EXPECT_TRUE(run([&] { card.onSave(); }));
        });
        EXPECT_TRUE(run([&] { f.onEdit(); }));
    });
    EXPECT_EQ(scalar(QStringLiteral("select string_agg(s_caption, '|' order by id) from mnf_operation.operation_type where id in (3, 4)")),
              QStringLiteral("Гибка листа|Сварка"));
}

}  // namespace
