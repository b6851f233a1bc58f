// Personnel: the card's statements through its own carrier, the name built from trimmed parts, the
// required fields.
#include <gtest/gtest.h>

#include "person_card.h"
#include "person_list.h"
#include "test_rows.h"

namespace {

// save runs the card from the personnel list, as a new person when id is 0 and otherwise for that
// person, handing saveCard the card's three lookup sets.
class PersonTest : public RefDataTest {
protected:
    TForm5& list = forms.get<TForm5>();
    void save(qint64 id, const std::function<void(TForm2&)>& fill) {
        saveCard<TForm2>(list, id, fill, [](const TForm2& c) {
            return std::vector<const DataSet*>{&c.departments, &c.positions, &c.roles};
        });
    }
};

// Padded input checks that the insert trims each part and builds the caption from the trimmed
// ones.
TEST_F(PersonTest, NewPersonIsStoredTrimmedWithTheFullNameBuiltFromTheParts) {
    save(0, [&](TForm2& card) {
        EXPECT_EQ(card.Tag, 1);
        EXPECT_EQ(card.Caption, "Заведение данных нового работника");
        card.surname = "  Сидоров ";
        card.firstName = " Сидор";
        card.patronymic = "Сидорович  ";
        card.department = cutting;
        card.position = painter;
        card.role = master;
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(sent(), QStringList{QString("INSERT INTO cmn_contractor.person (s_caption, s_second_name, s_first_name, s_third_name, "
                                          "id_staffpos, id_department, id_role)VALUES('Сидоров Сидор Сидорович', 'Сидоров', 'Сидор', "
                                          "'Сидорович', %1, %2, %3)")
                                      .arg(painter)
                                      .arg(cutting)
                                      .arg(master)});
    // Every recorded statement must have passed through the card's own carrier.
    for (const auto& e : observer.entries)
        if (e.statement) {
            EXPECT_EQ(e.carrier, "cmd_person");
        }
    // `workers` must have been reread for the new row to be found, carrying the department caption
    // of `cutting` from the join.
    EXPECT_TRUE(dm.workers.locate("s_caption", "Сидоров Сидор Сидорович")) << "the list reads `workers` again";
    EXPECT_EQ(dm.workers.text("s_department"), "Участок резки");
}

TEST_F(PersonTest, ChangeFillsTheCardFromTheRowAndUpdatesThatPerson) {
    // The stored first name is padded and `workers` is reopened, so the row the card fills from
    // carries the spaces that fill must trim.
    exec(QString("update cmn_contractor.person set s_first_name = ' Иван ' where id=%1").arg(ivanov));
    dm.workers.open();
    save(ivanov, [&](TForm2& card) {
        EXPECT_EQ(card.Tag, 2);
        EXPECT_EQ(card.Caption, "Изменение данных работника");
        EXPECT_EQ(card.surname, "Иванов");
        EXPECT_EQ(card.firstName, "Иван");
        EXPECT_EQ(card.patronymic, "Иванович");
        EXPECT_EQ(card.department, paintShop);
        EXPECT_EQ(card.position, painter);
        EXPECT_EQ(card.role, master);
        card.surname = "O'Neil";
        card.role = storeRole;
    });
    // The apostrophe in O'Neil is doubled inside every literal.
    EXPECT_EQ(sent(), QStringList{QString("UPDATE cmn_contractor.person SET s_caption='O''Neil Иван Иванович', s_second_name='O''Neil', "
                                          "s_first_name='Иван', s_third_name='Иванович', id_staffpos=%1, id_department=%2, "
                                          "id_role=%3 where cmn_contractor.person.id=%4")
                                      .arg(painter)
                                      .arg(paintShop)
                                      .arg(storeRole)
                                      .arg(ivanov)});
    EXPECT_EQ(scalar(QString("select s_caption from cmn_contractor.person where id=%1").arg(ivanov)), "O'Neil Иван Иванович");
    // After the reread, the list is still on the changed person.
    EXPECT_EQ(dm.workers.asInt("id"), ivanov) << "the changed person stays current";
    EXPECT_EQ(dm.workers.text("s_role"), "Кладовщик");
}

TEST_F(PersonTest, EveryFieldIsRequired) {
    // Each entry blanks one field of an otherwise full card; a space, a tab, an empty string and a
    // zero key all count as unfilled.
    const std::function<void(TForm2&)> blanks[] = {
        [](TForm2& c) { c.surname = " "; },   [](TForm2& c) { c.firstName.clear(); },
        [](TForm2& c) { c.patronymic = "\t"; }, [](TForm2& c) { c.department = 0; },
        [](TForm2& c) { c.position = 0; },    [](TForm2& c) { c.role = 0; },
    };
    for (const auto& blank : blanks) {
        save(0, [&](TForm2& card) {
            card.surname = "Сидоров";
            card.firstName = "Сидор";
            card.patronymic = "Сидорович";
            card.department = paintShop;
            card.position = painter;
            card.role = master;
            blank(card);
            ui.expectError("Все поля должны быть заполнены!");
        });
        // A refused card stays open.
        EXPECT_FALSE(closed);
    }
    // None of the six attempts sent a statement.
    EXPECT_TRUE(sent().isEmpty());
}

}  // namespace
