// Operation types: the list TForm8 and the card TForm9, over the demo plant.
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "routing/operation_card.h"
#include "routing/operation_type_card.h"
#include "routing/operation_type_list.h"
#include "test_db.h"

namespace {

class OperationTypes : public DbTest {
protected:
    TForm8& list = forms.get<TForm8>();
    DataSet& types = dm.operation_type;

    void openFromMenu(std::function<void(TForm8&)> inside) {
        ui.onShow<TForm8>(std::move(inside));
        list.showFromMenu();
    }
    void goTo(const QString& caption) { ASSERT_TRUE(types.locate(QStringLiteral("s_caption"), caption)); }
};

TEST_F(OperationTypes, CardStatements) {
    struct Case {
        const char* what;
        bool change;  // "Изменить" on "Гибка" instead of "Добавить"
        QString name, description, statement;
    };
    const Case cases[] = {
        {"new type, trimmed", false, QStringLiteral("  Резка лазером "), QStringLiteral(" Волоконный лазер "),
         QStringLiteral("insert into mnf_operation.operation_type(s_caption, s_description)VALUES('Резка лазером' ,'Волоконный лазер')")},
        {"new type without description", false, QStringLiteral("Сверловка"), QString(),
         QStringLiteral("insert into mnf_operation.operation_type(s_caption, s_description)VALUES('Сверловка' ,'')")},
        {"changed type with apostrophes", true, QStringLiteral("Гибка 'П'"), QStringLiteral("Пресс 'Amada'"),
         QStringLiteral("UPDATE mnf_operation.operation_type SET s_caption='Гибка ''П''', s_description='Пресс ''Amada''' where id=3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearSent();
        openFromMenu([&](TForm8& f) {
            ui.onShow<TForm9>([&](TForm9& card) {
                if (c.change) {
                    EXPECT_EQ(card.Tag, 2);
                    EXPECT_EQ(card.name, QStringLiteral("Гибка"));
                    EXPECT_EQ(card.description, QStringLiteral("Гибка на листогибочном прессе"));
                } else {
                    EXPECT_EQ(card.Tag, 1);
                    EXPECT_TRUE(card.name.isEmpty());
                }
                card.name = c.name;
                card.description = c.description;
                EXPECT_TRUE(run([&] { card.onSave(); }));
                EXPECT_TRUE(card.takeCloseRequest());
            });
            if (c.change) {
                goTo(QStringLiteral("Гибка"));
                EXPECT_TRUE(run([&] { f.onEdit(); }));
            } else {
                EXPECT_TRUE(run([&] { f.onAdd(); }));
            }
        });
        EXPECT_EQ(sent(), QStringList{c.statement});
    }
}

TEST_F(OperationTypes, BlankNameIsRefused) {
    openFromMenu([&](TForm8& f) {
        ui.onShow<TForm9>([&](TForm9& card) {
            card.name = QStringLiteral("   ");
            ui.expectError(kAllFieldsRequired);
            EXPECT_TRUE(run([&] { card.onSave(); }));
            EXPECT_FALSE(card.takeCloseRequest());
        });
        EXPECT_TRUE(run([&] { f.onAdd(); }));
    });
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(OperationTypes, DeleteIsRefusedWhileOperationsUseTheType) {
    openFromMenu([&](TForm8& f) {
        goTo(QStringLiteral("Резка"));
        ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
        ui.expectMessageContaining(QStringLiteral("operation"), QStringLiteral("Ошибка"), Icon::Error);
        EXPECT_FALSE(run([&] { f.onDelete(); }));
        EXPECT_TRUE(types.locate(QStringLiteral("s_caption"), QStringLiteral("Резка")));
    });
    EXPECT_EQ(count(QStringLiteral("mnf_operation.operation_type where s_caption='Резка'")), 1);
}

TEST_F(OperationTypes, DeletingTheLastTypeLeavesNoCurrentRow) {
    exec(QStringLiteral("create temp table keep as select 1;"));
    exec(QStringLiteral("truncate accounts_dep.smena, accounts_dep.person_temp, mnf_proc_tech.tp_operation, mnf_operation.operation cascade"));
    exec(QStringLiteral("delete from mnf_operation.operation_type where id<>8"));
    openFromMenu([&](TForm8& f) {
        ASSERT_EQ(types.recordCount(), 1);
        ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
        EXPECT_TRUE(run([&] { f.onDelete(); }));
        EXPECT_TRUE(types.isEmpty());
        EXPECT_EQ(types.recNo(), 0);
    });
    EXPECT_EQ(sent(), QStringList{QStringLiteral("delete from mnf_operation.operation_type where id=8")});
}

TEST_F(OperationTypes, ChoosingHandsTheTypeToTheOperationCard) {
    TForm10& card = forms.get<TForm10>();
    card.Tag = 1;
    ui.onShow<TForm10>([&](TForm10& c) {
        ui.onShow<TForm8>([&](TForm8& f) {
            EXPECT_TRUE(f.search.isEmpty());
            EXPECT_FALSE(types.filtered());
            goTo(QStringLiteral("Сварка"));
            EXPECT_TRUE(run([&] { f.onEdit(); }));  // a double click
            EXPECT_TRUE(f.takeCloseRequest());
        });
        EXPECT_TRUE(run([&] { c.onChooseType(); }));
        EXPECT_EQ(c.typeBox, QStringLiteral("Сварка"));
        EXPECT_EQ(c.typeId, 4);
        EXPECT_FALSE(list.searchVisible || list.editIsDefault);
        EXPECT_FALSE(types.active());
    });
    forms.ui().showModal(card);
    EXPECT_TRUE(sent().isEmpty());
}

}  // namespace
