#pragma once
// The checks every list of named rows with its own card passes (nomenclature kinds, operation types):
// the card adds or changes a row with one statement and closes, the list is read again and keeps its
// place, a blank name is refused with the card left open, the search narrows from the start of the
// name, and a delete asks first. A folder instantiates the suite with a description of its list:
//
//   struct KindList {
//       using List = TForm28;                 // with showFromMenu, onAdd, onEdit, onDelete, search
//       using Card = TForm29;                 // with name, onSave
//       static constexpr int addMode = 1, changeMode = 0;
//       static DataSet& rows(TDataModule6&);  // the data set the list shows
//       static void search(List&);            // what typing in the search box runs
//       static std::vector<DataSet*> lookups(Card&);  // the card's drop-down lists
//       static std::vector<NamedListSave<Card>> saves();
//       static std::vector<NamedListSearch> searches();
//       static NamedListDelete deletion();
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Kinds, NamedListTest, KindList);
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "test_db.h"

// "Записать" in the card opened by "Добавить" (changing empty) or by "Изменить" on the row named
// `changing`.
template <class Card>
struct NamedListSave {
    const char* what;
    QString changing;
    std::function<void(Card&)> expectFilled;  // the boxes as the change mode fills them
    std::function<void(Card&)> fill;          // what the person types
    QString saved;                            // the row's name in the list once saved; empty: not listed
    QString statement;
};

struct NamedListSearch {
    QString typed;
    int shown;
};

struct NamedListDelete {
    QString prepare;    // what makes the row (may be empty)
    QString caption;    // the row deleted
    QString statement;  // sent for it
};

template <class T>
class NamedListTest : public DbTest {
protected:
    using List = typename T::List;
    using Card = typename T::Card;

    List& list = forms.get<List>();
    DataSet& rows = T::rows(dm);

    // The main menu's command opens the list for the showing and closes it after.
    void openFromMenu(std::function<void(List&)> inside) {
        ui.onShow<List>(std::move(inside));
        list.showFromMenu();
        EXPECT_FALSE(rows.active()) << "the menu's showing closes the list";
    }
    void goTo(const QString& caption) { ASSERT_TRUE(rows.locate(QStringLiteral("s_caption"), caption)) << caption.toStdString(); }
};

TYPED_TEST_SUITE_P(NamedListTest);

TYPED_TEST_P(NamedListTest, CardAddsOrChangesARowWithOneStatement) {
    using List = typename TypeParam::List;
    using Card = typename TypeParam::Card;
    for (const NamedListSave<Card>& c : TypeParam::saves()) {
        SCOPED_TRACE(c.what);
        const bool change = !c.changing.isEmpty();
        this->clearSent();
        this->openFromMenu([&](List& f) {
            const int before = this->rows.recordCount();
            this->ui.template onShow<Card>([&](Card& card) {
                EXPECT_EQ(card.Tag, change ? TypeParam::changeMode : TypeParam::addMode);
                for (DataSet* lookup : TypeParam::lookups(card)) EXPECT_TRUE(lookup->active()) << lookup->name().toStdString();
                if (change) {
                    c.expectFilled(card);
                } else {
                    EXPECT_TRUE(card.name.isEmpty()) << "a new row starts with an empty name";
                }
                c.fill(card);
                EXPECT_TRUE(this->run([&] { card.onSave(); }));
                EXPECT_TRUE(card.takeCloseRequest());
            });
            if (change) {
                this->goTo(c.changing);
                const int row = this->rows.recNo();
                EXPECT_TRUE(this->run([&] { f.onEdit(); }));
                EXPECT_EQ(this->rows.recNo(), row) << "the changed row stays current";
            } else {
                EXPECT_TRUE(this->run([&] { f.onAdd(); }));
                EXPECT_EQ(this->rows.recNo(), 1) << "after adding the list starts at its first row";
            }
            EXPECT_EQ(this->rows.recordCount(), before + (change || c.saved.isEmpty() ? 0 : 1)) << "the list is read again";
            if (!c.saved.isEmpty()) {
                EXPECT_TRUE(this->rows.locate(QStringLiteral("s_caption"), c.saved));
            }
        });
        EXPECT_EQ(this->sent(), QStringList{c.statement});
    }
}

TYPED_TEST_P(NamedListTest, BlankNameIsRefusedAndTheCardStays) {
    using List = typename TypeParam::List;
    using Card = typename TypeParam::Card;
    for (const QString& blank : {QString(), QStringLiteral("  "), QStringLiteral("\t")}) {
        this->openFromMenu([&](List& f) {
            this->ui.template onShow<Card>([&](Card& card) {
                card.name = blank;
                this->ui.expectError(kAllFieldsRequired);
                EXPECT_TRUE(this->run([&] { card.onSave(); }));
                EXPECT_FALSE(card.takeCloseRequest());
            });
            EXPECT_TRUE(this->run([&] { f.onAdd(); }));
        });
    }
    EXPECT_TRUE(this->sent().isEmpty());
}

TYPED_TEST_P(NamedListTest, SearchFindsTheBeginningOfTheName) {
    using List = typename TypeParam::List;
    this->openFromMenu([&](List& f) {
        for (const NamedListSearch& c : TypeParam::searches()) {
            f.search = c.typed;
            EXPECT_TRUE(this->run([&] { TypeParam::search(f); }));
            EXPECT_EQ(this->rows.recordCount(), c.shown) << c.typed.toStdString();
        }
    });
    EXPECT_TRUE(this->sent().isEmpty()) << "searching never goes to the server";
}

TYPED_TEST_P(NamedListTest, DeleteAsksFirstAndReadsTheListAgain) {
    using List = typename TypeParam::List;
    const NamedListDelete d = TypeParam::deletion();
    if (!d.prepare.isEmpty()) this->exec(d.prepare);
    this->openFromMenu([&](List& f) {
        const int all = this->rows.recordCount();
        this->goTo(d.caption);
        this->ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, false);
        EXPECT_TRUE(this->run([&] { f.onDelete(); }));
        EXPECT_TRUE(this->sent().isEmpty()) << "\"Нет\" deletes nothing";
        EXPECT_EQ(this->rows.recordCount(), all);

        this->ui.expectQuestion(QStringLiteral("Удалить строку?"), QStringLiteral("Удаление"), Icon::Question, true);
        EXPECT_TRUE(this->run([&] { f.onDelete(); }));
        EXPECT_EQ(this->rows.recordCount(), all - 1);
        EXPECT_FALSE(this->rows.locate(QStringLiteral("s_caption"), d.caption));
    });
    EXPECT_EQ(this->sent(), QStringList{d.statement});
}

REGISTER_TYPED_TEST_SUITE_P(NamedListTest, CardAddsOrChangesARowWithOneStatement, BlankNameIsRefusedAndTheCardStays,
                            SearchFindsTheBeginningOfTheName, DeleteAsksFirstAndReadsTheListAgain);
