// The personnel and contractor lists as choosers: what reaches the caller, the choose result, and
// the list's normal commands when the main menu opens it again.
#include <gtest/gtest.h>

#include "contractor_list.h"
#include "person_card.h"
#include "person_list.h"
#include "test_rows.h"

namespace {

// A window that asks for a person and a contractor, as the request and shipment cards will.
class TestCaller : public Form {
    // The number in QOR_FORM matches `mode`, so a list opened with 990 finds this window as
    // TForm990.
    QOR_FORM(TForm990)
public:
    static constexpr int mode = 990;
    explicit TestCaller(Forms& f) : Form(f, QStringLiteral("Вызывающее окно")) {}
    qint64 personId = 0, contractorId = 0;
    QString personName, contractorName;
    // Counts the rows actually handed to the caller, to prove when none are.
    int calls = 0;
    // Returns 1 when the person list reports a choice and 0 otherwise, the result compared against
    // the cases below.
    int choosePerson() {
        return forms.get<TForm5>().chooseRow(mode, [this](const ChosenRow& row) {
            ++calls;
            return storeChoice(personId, personName, row);
        }) ? 1 : 0;
    }
    void chooseContractor(bool onlyWithRequests = false) {
        forms.get<TForm34>().choose(mode, [this](const ChosenRow& row) {
            ++calls;
            return storeChoice(contractorId, contractorName, row);
        }, onlyWithRequests);
    }
};

class ChooserTest : public RefDataTest {
protected:
    TestCaller& caller = forms.get<TestCaller>();
    TForm5& people = forms.get<TForm5>();
    TForm34& contractors = forms.get<TForm34>();
};

// Held 0 and chosen 7 stores 7 and the name; held 7 and chosen 7 keeps the id and still rewrites
// the name, returning false; held 5 and chosen 7 replaces both and returns true.
TEST(StoreChoice, KeepsTheIdUnlessItChangesAndWritesTheNameOnceThereIsAnId) {
    struct Case {
        qint64 heldId;
        QString heldName;
        qint64 chosen;
        qint64 id;
        QString name;
        bool changed;
    };
    const Case cases[] = {
        {0, "", 7, 7, "Выбранный", true},
        {7, "Старое имя", 7, 7, "Выбранный", false},
        {5, "Другой", 7, 7, "Выбранный", true},
    };
    for (const Case& c : cases) {
        qint64 id = c.heldId;
        QString name = c.heldName;
        EXPECT_EQ(storeChoice(id, name, {c.chosen, "Выбранный"}), c.changed);
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(name, c.name);
    }
}

// Names get blanks around them in the database, and a search "Ив" is typed beforehand, to show the
// chooser clears the search and passes trimmed names.
TEST_F(ChooserTest, ChosenPersonAndContractorReachTheCallerTrimmed) {
    exec(QString("update cmn_contractor.person set s_caption = ' Петров Пётр Петрович  ' where id=%1").arg(petrov));
    exec(QString("update cmn_contractor.jur_person set s_full_caption = 'ООО \"Ромашка\"   ' where id=%1").arg(romashka));
    people.search = "Ив";
    EXPECT_TRUE(run([&] { people.onSearch(); }));
    ui.onShow<TForm5>([&](TForm5& list) {
        EXPECT_EQ(list.Tag, TestCaller::mode);
        EXPECT_EQ(list.editCaption, "Выбрать");
        EXPECT_TRUE(list.editIsDefault);
        EXPECT_FALSE(list.addVisible || list.deleteVisible);
        EXPECT_EQ(list.search, "");
        EXPECT_EQ(dm.workers.recordCount(), 2) << "the search is cleared";
        ASSERT_TRUE(dm.workers.locate("id", QString::number(petrov)));
        run([&] { list.onEdit(); });
        EXPECT_TRUE(list.takeCloseRequest());
    });
    // After the choice the person list has closed its data set, and no SQL was written by either
    // choice.
    EXPECT_EQ(caller.choosePerson(), 1);
    EXPECT_FALSE(dm.workers.active());

    ui.onShow<TForm34>([&](TForm34& list) {
        EXPECT_EQ(list.editCaption, "Выбрать");
        EXPECT_TRUE(list.requestsVisible);
        EXPECT_FALSE(list.requestsOnly);
        ASSERT_TRUE(dm.jur_person.locate("id", QString::number(romashka)));
        run([&] { list.onEdit(); });
    });
    caller.chooseContractor();
    EXPECT_FALSE(dm.jur_person.active());

    EXPECT_EQ(caller.personId, petrov);
    EXPECT_EQ(caller.personName, "Петров Пётр Петрович");
    EXPECT_EQ(caller.contractorId, romashka);
    EXPECT_EQ(caller.contractorName, "ООО \"Ромашка\"");
    EXPECT_TRUE(sent().isEmpty());
}

// The cases share the caller's state in order: from ivanov, petrov is a change (1); petrov again
// is not (0); leaving with "Выход" gives 0; petrov stays held.
TEST_F(ChooserTest, TheCallerDecidesTheChooseResult) {
    caller.personId = ivanov;
    struct Case {
        const char* what;
        qint64 choose;  // 0: the user leaves with "Выход"
        int result;
    };
    const Case cases[] = {
        {"another person", petrov, 1},
        {"the same person again", petrov, 0},
        {"nothing chosen", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.onShow<TForm5>([&](TForm5& list) {
            EXPECT_EQ(list.chooseResult, 0) << "reset when the list is shown";
            if (!c.choose) return;
            ASSERT_TRUE(dm.workers.locate("id", QString::number(c.choose)));
            run([&] { list.onEdit(); });
        });
        EXPECT_EQ(caller.choosePerson(), c.result);
    }
    EXPECT_EQ(caller.personId, petrov);
}

// A caller's rule can refuse a row: the list says why and stays open, and the refused row is not
// handed over; an accepted row is, and the list closes.
TEST_F(ChooserTest, ARowTheCallerDoesNotAcceptLeavesTheListOpen) {
    QList<qint64> taken;
    ui.onShow<TForm5>([&](TForm5& list) {
        ASSERT_TRUE(dm.workers.locate("id", QString::number(petrov)));
        ui.expectError("Не подходит");
        run([&] { list.onEdit(); });
        EXPECT_FALSE(list.takeCloseRequest());
        EXPECT_EQ(dm.workers.asInt("id"), petrov) << "the row stays current";
        ASSERT_TRUE(dm.workers.locate("id", QString::number(ivanov)));
        run([&] { list.onEdit(); });
        EXPECT_TRUE(list.takeCloseRequest());
    });
    const bool result = people.choose({TestCaller::mode,
                                       [&](const DataSet& row) {
                                           taken << row.asInt("id");
                                           return true;
                                       },
                                       [&](const DataSet& row) {
                                           if (row.asInt("id") == ivanov) return true;
                                           forms.ui().error("Не подходит");
                                           return false;
                                       }});
    EXPECT_TRUE(result);
    EXPECT_EQ(taken, QList<qint64>{ivanov});
    // After closing, Tag returns to 0 and the edit button reads "Изменить" again.
    EXPECT_EQ(people.Tag, 0) << "the list is in its own mode again";
    EXPECT_EQ(people.editCaption, "Изменить");
}

// With all purchase requests deleted, the requests-only contractor list is empty; "Выбрать" only
// closes it and nothing reaches the caller.
TEST_F(ChooserTest, AnEmptyListOnlyCloses) {
    exec("delete from stk_purchase.purchase_doc");
    ui.onShow<TForm34>([&](TForm34& list) {
        EXPECT_TRUE(list.requestsOnly);
        EXPECT_TRUE(dm.jur_person.isEmpty());
        run([&] { list.onEdit(); });
        EXPECT_TRUE(list.takeCloseRequest());
    });
    caller.chooseContractor(true);
    EXPECT_EQ(caller.calls, 0);
}

// With "Заявки" ticked only lyutik has requests; unticking shows both contractors, ticking again
// shows one, and the list's text is the full one again after closing.
TEST_F(ChooserTest, OnlySuppliersWithPurchaseRequestsWhenAskedAndAllAgainAfterwards) {
    ui.onShow<TForm34>([&](TForm34& list) {
        EXPECT_TRUE(list.requestsOnly);
        EXPECT_EQ(dm.jur_person.recordCount(), 1);
        EXPECT_EQ(dm.jur_person.asInt("id"), lyutik);
        list.requestsOnly = false;  // the user unticks "Заявки"
        run([&] { list.onRequestsClicked(); });
        EXPECT_EQ(dm.jur_person.recordCount(), 2);
        list.requestsOnly = true;
        run([&] { list.onRequestsClicked(); });
        EXPECT_EQ(dm.jur_person.recordCount(), 1);
        run([&] { list.onEdit(); });
    });
    caller.chooseContractor(true);
    EXPECT_EQ(caller.contractorId, lyutik);
    EXPECT_EQ(dm.jur_person.sql(), TForm34::allContractors) << "the full list is put back when the list closes";
    // The expected reads alternate between the two texts, starting with the requests-only one.
    EXPECT_EQ(observer.queries(), (QStringList{TForm34::withPurchaseRequests, TForm34::allContractors,
                                               TForm34::withPurchaseRequests, TForm34::allContractors}));
}

// After serving as a chooser, each list opened from the menu shows its usual commands, and
// "Изменить" opens the person card instead of choosing.
TEST_F(ChooserTest, MenuShowsTheNormalCommandsAfterUseAsAChooser) {
    ui.onShow<TForm5>([&](TForm5& list) { run([&] { list.onEdit(); }); });
    caller.choosePerson();
    ui.onShow<TForm5>([&](TForm5& list) {
        EXPECT_EQ(list.Tag, 0);
        EXPECT_EQ(list.editCaption, "Изменить");
        EXPECT_FALSE(list.editIsDefault);
        EXPECT_TRUE(list.addVisible && list.deleteVisible);
        // "Изменить" opens the card again instead of choosing.
        ui.onShow<TForm2>();
        run([&] { list.onEdit(); });
    });
    people.showFromMenu();

    // The contractor list closes without a choice here, so the only row the caller ever receives
    // is the one person chosen above.
    ui.onShow<TForm34>([](TForm34&) {});
    caller.chooseContractor(true);
    ui.onShow<TForm34>([&](TForm34& list) {
        EXPECT_FALSE(list.requestsVisible) << "no \"Заявки\" from the menu";
        EXPECT_FALSE(list.requestsOnly);
        EXPECT_EQ(dm.jur_person.recordCount(), 2);
        EXPECT_TRUE(list.addVisible && list.deleteVisible);
        EXPECT_EQ(list.editCaption, "Изменить");
    });
    contractors.showFromMenu();
    // "Заявки" is hidden only while shown from the menu and visible again afterwards.
    EXPECT_TRUE(contractors.requestsVisible);
    EXPECT_EQ(caller.calls, 1);
}

}  // namespace
