// Roles: the administration card's statements and the activation dates they stamp.
#include <gtest/gtest.h>

#include <QDate>

#include "role_admin.h"
#include "role_card.h"
#include "test_rows.h"

namespace {

// Fixture around the role administration list, TForm35.
class RoleTest : public RefDataTest {
protected:
    TForm35& list = forms.get<TForm35>();
    // "Добавить" (id 0) or "Изменить" on a role, inside the administration list as the menu shows it.
    void save(qint64 id, const std::function<void(TForm58&)>& fill) {
        // The card is saved inside the onShow hook of TForm35, while `role` is open, and a changed
        // role must stay the list's current row.
        ui.onShow<TForm35>([&](TForm35&) {
            saveCard(list, id, fill);
            if (id) EXPECT_EQ(dm.role.asInt("id"), id) << "the changed role stays current";
        });
        ASSERT_TRUE(run([&] { list.showFromMenu(); }));
        // Closing the window closes `role` again.
        EXPECT_FALSE(dm.role.active());
    }
    // "begin|end|active" of a role, with today's date written as "today".
    QString dates(qint64 id) {
        // A NULL date becomes an empty field, so a role active from today with no end reads
        // "today||true". Swapping in "today" keeps the expected strings the same from day to day.
        return scalar(QString("select coalesce(to_char(d_begin, 'YYYY-MM-DD'), '') || '|' || coalesce(to_char(d_end, 'YYYY-MM-DD'), '') "
                              "|| '|' || b_active from adm_role.roles where id=%1")
                          .arg(id))
            .replace(QDate::currentDate().toString(Qt::ISODate), "today");
    }
};

TEST_F(RoleTest, NewRoleIsActiveFromTodayAndTheCurrentOneStaysAsItWas) {
    // Captured first, to show that adding a role leaves master's dates untouched.
    const QString before = dates(master);
    save(0, [&](TForm58& card) {
        EXPECT_EQ(card.Tag, 1);
        EXPECT_TRUE(card.active);
        EXPECT_EQ(card.name, "");
        card.name = " Экономист ";
        card.systemName = " econ ";
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(sent(), QStringList{"INSERT INTO adm_role.roles(s_name, s_caption, d_begin, b_active)VALUES('econ', 'Экономист', now()::t_date, 1::t_boolean)"});
    EXPECT_EQ(dates(scalar("select id from adm_role.roles where s_name='econ'").toLongLong()), "today||true");
    EXPECT_EQ(dates(master), before);
}

TEST_F(RoleTest, SavingStampsTheStartOrEndDate) {
    struct Case {
        const char* what;
        qint64 id;
        bool active;
        QString statement, stored;
    };
    // The cases run in order on one database. Saving master as active stamps today as its start,
    // and switching it off then stamps the end while keeping that start. storeRole, inactive in
    // the test rows, loses its end when switched on.
    const Case cases[] = {
        {"an active role saved unchanged starts today", master, true,
         "UPDATE adm_role.roles SET s_caption='Мастер', s_name= 'master', b_active= 1::t_boolean, d_begin=now()::t_date, d_end=NULL where id=%1",
         "today||true"},
        {"switched off: ends today, start kept", master, false,
         "UPDATE adm_role.roles SET s_caption='Мастер', s_name= 'master', b_active= 0::t_boolean, d_end=now()::t_date where id=%1",
         "today|today|false"},
        {"switched on again: no end, starts today", storeRole, true,
         "UPDATE adm_role.roles SET s_caption='Кладовщик', s_name= 'store', b_active= 1::t_boolean, d_begin=now()::t_date, d_end=NULL where id=%1",
         "today||true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save(c.id, [&](TForm58& card) {
            EXPECT_EQ(card.Tag, 0);
            card.active = c.active;
        });
        EXPECT_EQ(sent(), QStringList{c.statement.arg(c.id)});
        EXPECT_EQ(dates(c.id), c.stored);
        // Each case compares only its own statement.
        clearSent();
    }
}

TEST_F(RoleTest, ChangeFillsTheCardFromTheRowTrimmed) {
    // Padded captions in the database check that fill trims both names; storeRole starts inactive.
    exec(QString("update adm_role.roles set s_caption = ' Кладовщик  ', s_name = 'store ' where id=%1").arg(storeRole));
    save(storeRole, [&](TForm58& card) {
        EXPECT_EQ(card.name, "Кладовщик");
        EXPECT_EQ(card.systemName, "store");
        EXPECT_FALSE(card.active);
        card.name = "Кладовщик 'ГП'";
    });
    EXPECT_EQ(scalar(QString("select s_caption from adm_role.roles where id=%1").arg(storeRole)), "Кладовщик 'ГП'");
}

TEST_F(RoleTest, NameAndSystemNameAreRequired) {
    // The first case is a blank name with a system name, the second a name with an empty system
    // name.
    const std::pair<QString, QString> blanks[] = {{" ", "econ"}, {"Экономист", ""}};
    for (const auto& [name, systemName] : blanks) {
        save(0, [&](TForm58& card) {
            card.name = name;
            card.systemName = systemName;
            ui.expectError("Все поля должны быть заполнены!");
        });
        EXPECT_FALSE(closed);
    }
    // Neither refused card sent anything.
    EXPECT_TRUE(sent().isEmpty());
}

}  // namespace
