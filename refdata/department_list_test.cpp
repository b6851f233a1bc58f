// Departments: the card's statements, the warehouse kind rules and the required name.
#include <gtest/gtest.h>

#include "department_card.h"
#include "department_list.h"
#include "test_rows.h"

namespace {

// Saves department cards through the list and reads the stored row back as one text for
// comparison.
class DepartmentTest : public RefDataTest {
protected:
    TForm30& list = forms.get<TForm30>();
    void save(qint64 id, const std::function<void(TForm31&)>& fill) {
        saveCard<TForm31>(list, id, fill, [](const TForm31& c) { return std::vector<const DataSet*>{&c.departments}; });
    }
    QString row(const QString& where) {
        // The row is joined as caption|description|parent|type|s_type, so a department that is not
        // a warehouse and has no parent reads like "Name||0|-1|".
        return scalar("select s_caption || '|' || s_description || '|' || id_parent || '|' || type || '|' || s_type "
                      "from cmn_department.department where " + where);
    }
};

// Each case saves one card, then checks the exact statement sent, the stored row, that the card
// closed and that the list was read again.
TEST_F(DepartmentTest, SaveSendsTheInsertOrUpdateAndStoresTheKind) {
    struct Case {
        const char* what;
        qint64 id;  // 0: a new department
        QString name, description;
        qint64 parent;
        bool store;
        int kind;
        QString statement, stored;  // "%1" is the id, "%2" the paint shop's id
    };
    // The first case trims "  Цех №2 " to 'Цех №2' and drops kind 2 because store is false; the
    // second doubles the apostrophe inside the SQL literal.
    const Case cases[] = {
        {"new, not a warehouse, blanks trimmed", 0, "  Цех №2 ", " ", 0, false, 2,
         "insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type)VALUES('Цех №2' ,'', 0, -1,'')",
         "Цех №2||0|-1|"},
        {"new warehouse under a parent, apostrophe kept", 0, "Склад 'Север'", "ГП", paintShop, true, 0,
         "insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type)VALUES('Склад ''Север''' ,'ГП', %2, 0,'Склад ГП')",
         "Склад 'Север'|ГП|%2|0|Склад ГП"},
        {"warehouse no longer", rawStore, "Склад сырья", "", 0, false, 2,
         "UPDATE cmn_department.department SET s_caption='Склад сырья', s_description='', id_parent=0, type='-1', s_type='' where id=%1",
         "Склад сырья||0|-1|"},
        {"becomes a blanks store", cutting, "Участок резки", "", paintShop, true, 1,
         "UPDATE cmn_department.department SET s_caption='Участок резки', s_description='', id_parent=%2, type='1', s_type='Склад заготовок' where id=%1",
         "Участок резки||%2|1|Склад заготовок"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save(c.id, [&](TForm31& card) {
            card.name = c.name;
            card.description = c.description;
            card.parent = c.parent;
            card.store = c.store;
            card.kind = c.kind;
        });
        // A new row's id is taken to be the largest id in the table.
        const QString id = c.id ? QString::number(c.id) : scalar("select max(id) from cmn_department.department");
        const auto ids = [&](QString t) { return t.replace("%1", id).replace("%2", QString::number(paintShop)); };
        EXPECT_EQ(sent(), QStringList{ids(c.statement)});
        EXPECT_EQ(row("id=" + id), ids(c.stored));
        EXPECT_TRUE(closed);
        // After the save the shared list must be read again, so the saved id can be found there.
        EXPECT_TRUE(dm.department.locate("id", id)) << "the list is read again";
        clearSent();
    }
}

TEST_F(DepartmentTest, ChangeFillsTheCardFromTheRowAndKeepsTheListPosition) {
    struct Case {
        qint64 id;
        QString name;
        qint64 parent;
        bool store;
        int kind;
    };
    const Case cases[] = {
        {rawStore, "Склад сырья", 0, true, 2},
        {cutting, "Участок резки", paintShop, false, -1},
    };
    for (const Case& c : cases) {
        save(c.id, [&](TForm31& card) {
            // Changing an existing department opens the card in mode 0, unlike a new department's
            // mode 1.
            EXPECT_EQ(card.Tag, 0);
            EXPECT_EQ(card.name, c.name);
            EXPECT_EQ(card.parent, c.parent);
            EXPECT_EQ(card.store, c.store);
            EXPECT_EQ(card.kind, c.kind);
        });
        EXPECT_EQ(dm.department.asInt("id"), c.id) << "the changed row stays current";
    }
}

// The card changes the row it was opened for, even when the shared list has moved on meanwhile
// (another window reading it while the card is open).
TEST_F(DepartmentTest, TheCardChangesTheRowItWasOpenedFor) {
    save(cutting, [&](TForm31& card) {
        // Moves the shared list to another row while the card is open; the update must still go to
        // `cutting`, and paintShop must stay untouched.
        ASSERT_TRUE(dm.department.locate("id", QString::number(paintShop)));
        card.name = "Участок резки №1";
    });
    EXPECT_EQ(row("id=" + QString::number(cutting)), QString("Участок резки №1||%1|-1|").arg(paintShop));
    EXPECT_EQ(row("id=" + QString::number(paintShop)), "Цех покраски|Покраска|0|-1|");
}

TEST_F(DepartmentTest, TickingStoreOffersFinishedGoodsAndUntickingClearsTheKind) {
    TForm31& card = forms.get<TForm31>();
    card.store = true;
    // onStoreClicked overwrites any kind: ticking sets 0 even when another kind was chosen, and
    // unticking sets -1 over kind 2.
    EXPECT_TRUE(run([&] { card.onStoreClicked(); }));
    EXPECT_EQ(card.kind, 0);
    card.kind = 2;
    card.store = false;
    EXPECT_TRUE(run([&] { card.onStoreClicked(); }));
    EXPECT_EQ(card.kind, -1);
}

TEST_F(DepartmentTest, NameIsRequiredAndTheCardStays) {
    dm.department.open();
    ui.onShow<TForm31>([&](TForm31& card) {
        card.name = "   ";
        // A name made only of blanks counts as unfilled, so the first save sends nothing and keeps
        // the card open; the second save, with a real name, goes through.
        run([&] { card.onSave(); });
        EXPECT_FALSE(card.takeCloseRequest());
        EXPECT_TRUE(sent().isEmpty());
        card.name = "Цех сборки";
        run([&] { card.onSave(); });
    });
    ui.expectError("Все поля должны быть заполнены!");
    // The show handler and the expected error are queued first; onAdd then shows the card and runs
    // them.
    ASSERT_TRUE(run([&] { list.onAdd(); }));
    // Exactly one row with this name shows that the refused save sent nothing.
    EXPECT_EQ(count("cmn_department.department where s_caption='Цех сборки'"), 1);
}

TEST_F(DepartmentTest, NewDepartmentClearsTheFieldsButKeepsTheParent) {
    save(0, [&](TForm31& card) {
        card.name = "Цех сборки";
        card.parent = paintShop;
        card.store = true;
        card.kind = 1;
    });
    save(0, [&](TForm31& card) {
        // The second new card starts in mode 1 with its fields cleared, but the parent chosen for
        // the previous new department is still set.
        EXPECT_EQ(card.Tag, 1);
        EXPECT_EQ(card.name, "");
        EXPECT_EQ(card.description, "");
        EXPECT_FALSE(card.store);
        EXPECT_EQ(card.kind, -1);
        EXPECT_EQ(card.parent, paintShop);
        card.name = "Цех упаковки";
    });
    EXPECT_EQ(row("s_caption='Цех упаковки'"), QString("Цех упаковки||%1|-1|").arg(paintShop));
}

TEST_F(DepartmentTest, ADepartmentCannotBeItsOwnParent) {
    dm.department.open();
    ASSERT_TRUE(dm.department.locate("id", QString::number(paintShop)));
    ui.onShow<TForm31>([&](TForm31& card) {
        card.parent = paintShop;
        // Saving paintShop as its own parent fails and leaves the card open; the check below shows
        // the stored row unchanged.
        EXPECT_FALSE(run([&] { card.onSave(); }));
        EXPECT_FALSE(card.takeCloseRequest());
    });
    ui.expectMessageContaining("Подразделение не может быть подчинено самому себе", "Ошибка", Icon::Error);
    ASSERT_TRUE(run([&] { list.onEdit(); }));
    EXPECT_EQ(row(QString("id=%1").arg(paintShop)), "Цех покраски|Покраска|0|-1|");
}

}  // namespace
