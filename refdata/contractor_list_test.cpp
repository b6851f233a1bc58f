// Contractors: the card writes what was typed, only the full name is required, and a change after
// an add changes the chosen contractor.
#include <gtest/gtest.h>

#include "contractor_card.h"
#include "contractor_list.h"
#include "test_rows.h"

namespace {

// Fixture over the contractor list; save passes id 0 for a new contractor, or a contractor's id to
// change it.
class ContractorTest : public RefDataTest {
protected:
    TForm34& list = forms.get<TForm34>();
    void save(qint64 id, const std::function<void(TForm14&)>& fill) { saveCard(list, id, fill); }
};

// Blanks and apostrophes are kept as typed, an apostrophe is doubled in the literal, and an empty
// ОГРН becomes ''. Tag is 1 for add and 0 for change.
TEST_F(ContractorTest, AddThenChangeAnotherWritesTheFieldsAsTyped) {
    dm.jur_person.open();
    save(0, [&](TForm14& card) {
        EXPECT_EQ(card.Tag, 1);
        card.shortName = " O'Neil ";
        card.fullName = "ИП O'Neil ";
        card.inn = "123";
        card.ogrn = "";
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(dm.jur_person.recordCount(), 3) << "the card reads the list again";
    save(romashka, [&](TForm14& card) {
        EXPECT_EQ(card.Tag, 0);
        EXPECT_EQ(card.shortName, "Ромашка");
        EXPECT_EQ(card.fullName, "ООО \"Ромашка\"");
        EXPECT_EQ(card.ogrn, "1027700132195");
        EXPECT_EQ(card.inn, "7701234567");
        card.fullName = "ООО \"Ромашка и К°\"";
    });
    // Exactly one INSERT and one UPDATE are written; the update writes all four fields, with only
    // the full name changed.
    EXPECT_EQ(sent(), (QStringList{
                          "INSERT INTO cmn_contractor.jur_person(s_caption, s_full_caption, s_ogrn, s_inn)VALUES(' O''Neil ','ИП O''Neil ' ,'', '123')",
                          QString("UPDATE cmn_contractor.jur_person  SET s_caption='Ромашка', s_full_caption='ООО \"Ромашка и К°\"', "
                                  "s_ogrn='1027700132195', s_inn='7701234567' WHERE id=%1")
                              .arg(romashka),
                      }));
    EXPECT_EQ(count("cmn_contractor.jur_person"), 3);
    EXPECT_EQ(scalar("select '[' || s_caption || '|' || s_full_caption || ']' from cmn_contractor.jur_person where s_inn='123'"),
              "[ O'Neil |ИП O'Neil ]");
    // After the change the changed contractor stays the current row, not the one added before.
    EXPECT_EQ(dm.jur_person.asInt("id"), romashka) << "the changed contractor stays current";
}

// A full name of blanks only fails the check: an error, no SQL sent, the card stays open. The next
// new card starts cleared, and an empty short name is accepted.
TEST_F(ContractorTest, OnlyTheFullNameIsRequired) {
    dm.jur_person.open();
    save(0, [&](TForm14& card) {
        card.shortName = "Астра";
        card.fullName = "  ";
        ui.expectError("Все поля должны быть заполнены!");
    });
    EXPECT_FALSE(closed);
    EXPECT_TRUE(sent().isEmpty());
    save(0, [&](TForm14& card) {
        EXPECT_EQ(card.shortName, "") << "cleared for a new contractor";
        card.fullName = "ООО Астра";
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(count("cmn_contractor.jur_person where s_full_caption='ООО Астра' and s_caption=''"), 1);
}

}  // namespace
