// What every reference list does alike: search, delete, a refused delete, the main menu's command.
#include <gtest/gtest.h>

#include "contractor_list.h"
#include "department_list.h"
#include "person_list.h"
#include "position_list.h"
#include "role_admin.h"
#include "role_list.h"
#include "test_rows.h"

namespace {

// A list window of any type, for tables of cases.
struct ListOf {
    // Fetches the list form of one window type from the shared Forms.
    ListForm& (*get)(Forms&);
    // Queues a check to run when a window of that type is shown, passing it as a plain ListForm.
    void (*expectShown)(ScriptedUi&, std::function<void(ListForm&)>);
    ListForm& operator()(Forms& forms) const { return get(forms); }
};
// Each lambda captures nothing and so converts to a function pointer, which makes window<F> a
// constant usable in case tables.
template <class F>
constexpr ListOf window = {[](Forms& forms) -> ListForm& { return forms.get<F>(); },
                           [](ScriptedUi& ui, std::function<void(ListForm&)> inside) {
                               ui.onShow<F>([inside](F& f) { inside(f); });
                           }};

QStringList visible(DataSet& ds, const QString& field) {
    QStringList out;
    // Records are counted from 1; walking through them leaves the last row current.
    for (int r = 1; r <= ds.recordCount(); ++r) {
        ds.setRecNo(r);
        out << ds.text(field);
    }
    return out;
}

class ListTest : public RefDataTest {};

// Each list filters its own data set by its own expression.
TEST_F(ListTest, SearchFiltersByEachListsExpression) {
    struct Case {
        ListOf list;
        QString typed;
        QStringList expected;  // s_caption of the rows left
    };
    // TForm30 matches from the start of the caption whatever the letter case, TForm5 also matches
    // the position, TForm34 matches anywhere in the short name only, and the last two cases show
    // that an apostrophe and % match literally.
    const Case cases[] = {
        {window<TForm30>, "Цех", {"Цех покраски"}},
        {window<TForm30>, "цех", {"Цех покраски"}},  // letter case does not matter
        {window<TForm30>, "покраски", {}},            // from the start only
        {window<TForm26>, "Клад", {"Кладовщик"}},
        {window<TForm5>, "Пет", {"Петров Пётр Петрович"}},
        {window<TForm5>, "Маляр", {"Иванов Иван Иванович"}},  // or by position
        {window<TForm34>, "машк", {"Ромашка"}},                // anywhere in the short name
        {window<TForm34>, "ООО", {}},                          // but not in the full name
        {window<TForm32>, "Мас", {"Мастер"}},
        {window<TForm35>, "Клад", {"Кладовщик"}},
        {window<TForm30>, "O'N", {}},  // apostrophe and wildcards are plain characters
        {window<TForm34>, "%", {}},
    };
    for (const Case& c : cases) {
        ListForm& list = c.list(forms);
        // The trace names the window class and the typed text of a failing case.
        SCOPED_TRACE(list.className() + std::string(" ") + c.typed.toStdString());
        DataSet& ds = list.list();
        ds.open();
        // Counts the unfiltered rows so the emptied search can be compared against them.
        const int all = ds.recordCount();
        list.search = c.typed;
        ASSERT_TRUE(run([&] { list.onSearch(); }));
        EXPECT_EQ(visible(ds, "s_caption"), c.expected);
        list.search.clear();
        EXPECT_TRUE(run([&] { list.onSearch(); }));
        EXPECT_EQ(ds.recordCount(), all) << "an emptied search shows the whole list again";
        // Each case closes the data set, so the next list starts from a fresh open.
        ds.close();
    }
    EXPECT_TRUE(sent().isEmpty()) << "searching never goes to the server";
}

// Each list asks before deleting and, on Yes, sends its delete for the row's id and reads the list
// again.
TEST_F(ListTest, DeleteAsksAndSendsTheListsStatement) {
    struct Case {
        ListOf list;
        // Each case inserts a row that nothing refers to, so the delete is not refused.
        const char* freeRow;  // a row nothing refers to
        QString question;
        QString statement;  // followed by the id
    };
    const Case cases[] = {
        {window<TForm30>, "insert into cmn_department.department(s_caption) values ('Архив')", "Удалить строку?",
         "delete from cmn_department.department where id="},
        {window<TForm26>, "insert into hrms_staffpos.staffpos(s_caption, id_department) "
         "select 'Архивариус', min(id) from cmn_department.department",
         "Удалить строку?", "delete from hrms_staffpos.staffpos where id="},
        {window<TForm5>,
         "insert into cmn_contractor.person(s_caption, id_staffpos, id_department, id_role) "
         "select 'Архипов А. А.', id_staffpos, id_department, id_role from cmn_contractor.person limit 1",
         "Удалить работника?", "delete from cmn_contractor.person where id ="},
        {window<TForm34>, "insert into cmn_contractor.jur_person(s_caption, s_full_caption) values ('Астра', 'ООО Астра')",
         "Удалить строку?", "delete from cmn_contractor.jur_person where id="},
    };
    for (const Case& c : cases) {
        ListForm& list = c.list(forms);
        SCOPED_TRACE(list.className());
        // The inserted row's id is the one the case locates and deletes.
        const QString id = QString::number(insert(c.freeRow));
        DataSet& ds = list.list();
        ds.open();
        const int rows = ds.recordCount();
        ASSERT_TRUE(ds.locate("id", id));

        // The question is answered No first and Yes second; only the second answer sends a
        // statement.
        ui.expectQuestion(c.question, "Удаление", Icon::Question, false);
        ASSERT_TRUE(run([&] { list.onDelete(); }));
        EXPECT_TRUE(sent().isEmpty()) << "No deletes nothing";

        ui.expectQuestion(c.question, "Удаление", Icon::Question, true);
        ASSERT_TRUE(run([&] { list.onDelete(); }));
        // The statement text is each list's own; TForm5's has a blank before "=".
        EXPECT_EQ(sent(), QStringList{c.statement + id});
        EXPECT_EQ(ds.recordCount(), rows - 1) << "the list is read again";
        EXPECT_FALSE(ds.locate("id", id));
        ds.close();
        clearSent();
    }
}

// These rows are referred to by other data, so the server refuses the delete, and the list must
// keep its size and its current row.
TEST_F(ListTest, DeletingARowStillInUseShowsTheServersRefusalAndKeepsTheList) {
    struct Case {
        ListOf list;
        qint64 row;
        QString refusal;
    };
    const Case cases[] = {
        {window<TForm30>, paintShop, "Удаление невозможно"},
        {window<TForm26>, painter, "Удаление невозможно: на должности есть сотрудники"},
        {window<TForm5>, petrov, "Удаление невозможно: сотрудник указан в заявках на закупку"},
        {window<TForm34>, lyutik, "Удаление невозможно: контрагент указан в заявках на закупку"},
    };
    for (const Case& c : cases) {
        ListForm& list = c.list(forms);
        SCOPED_TRACE(list.className());
        DataSet& ds = list.list();
        ds.open();
        const int rows = ds.recordCount();
        ASSERT_TRUE(ds.locate("id", QString::number(c.row)));
        // The current row is noted so the refused delete can be shown not to move it.
        const int recNo = ds.recNo();
        // Only TForm5 asks about a worker; the others ask about a row.
        ui.expectQuestion(list.className() == std::string("TForm5") ? "Удалить работника?" : "Удалить строку?", "Удаление",
                          Icon::Question, true);
        ui.expectMessageContaining(c.refusal, "Ошибка", Icon::Error);
        EXPECT_FALSE(run([&] { list.onDelete(); }));
        EXPECT_EQ(ds.recordCount(), rows);
        EXPECT_EQ(ds.recNo(), recNo);
        EXPECT_EQ(ds.asInt("id"), c.row);
        ds.close();
    }
}

TEST_F(ListTest, DeleteOnAnEmptyListAsksNothing) {
    // Purchase documents are deleted first because they refer to contractors, whose delete would
    // otherwise be refused.
    exec("delete from stk_purchase.purchase_doc; delete from cmn_contractor.jur_person");
    TForm34& list = forms.get<TForm34>();
    list.list().open();
    ASSERT_TRUE(list.list().isEmpty());
    // On an empty list, delete and edit both succeed without a question or a statement.
    EXPECT_TRUE(run([&] { list.onDelete(); }));
    EXPECT_TRUE(run([&] { list.onEdit(); }));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ListTest, MenuCommandShowsTheListOpenWithItsOwnCommandsAndClosesItAfter) {
    const ListOf lists[] = {window<TForm30>, window<TForm26>, window<TForm5>, window<TForm34>, window<TForm32>, window<TForm35>};
    // Each of the six lists is shown from the menu after being left in chooser state.
    for (ListOf of : lists) {
        ListForm& list = of(forms);
        SCOPED_TRACE(list.className());
        // Left as a chooser would leave it.
        list.Tag = 43;
        list.editCaption = "Выбрать";
        list.editIsDefault = true;
        list.addVisible = list.deleteVisible = false;
        bool shownOpen = false;
        of.expectShown(ui, [&](ListForm& shown) {
            EXPECT_EQ(&shown, &list);
            // This is recorded during the showing, because the list is closed again once the
            // window returns.
            shownOpen = shown.list().active() && shown.list().recordCount() > 0;
            EXPECT_EQ(shown.Tag, 0);
            EXPECT_EQ(shown.editCaption, "Изменить");
            EXPECT_FALSE(shown.editIsDefault);
            EXPECT_TRUE(shown.addVisible && shown.deleteVisible);
        });
        ASSERT_TRUE(run([&] { list.showFromMenu(); }));
        EXPECT_TRUE(shownOpen);
        EXPECT_FALSE(list.list().active());
    }
}

// A filter set on a shared data set must not outlive its window.
TEST_F(ListTest, EachListShowsWhatItsOwnSearchBoxSays) {
    // "Роли" and "Администрарование" show the same data set: a search typed in the first must not
    // hide roles in the second, which has no search box to clear it.
    TForm32& roles = forms.get<TForm32>();
    TForm35& admin = forms.get<TForm35>();
    ui.onShow<TForm32>([&](TForm32& f) {
        f.search = "Мас";
        EXPECT_TRUE(run([&] { f.onSearch(); }));
        EXPECT_EQ(visible(f.list(), "s_caption"), QStringList{"Мастер"});
    });
    ASSERT_TRUE(run([&] { roles.showFromMenu(); }));
    // Closing the roles window switched its filter off on the shared role set.
    EXPECT_FALSE(dm.role.filtered()) << "no filter is left for the next window";
    // The administration window has no search box and sees both roles.
    ui.onShow<TForm35>([&](TForm35& f) { EXPECT_EQ(visible(f.list(), "s_caption"), (QStringList{"Кладовщик", "Мастер"})); });
    ASSERT_TRUE(run([&] { admin.showFromMenu(); }));
    ui.onShow<TForm32>([&](TForm32& f) {
        EXPECT_EQ(f.search, "Мас") << "the box keeps its text";
        // Showing the roles again applies the kept text "Мас" once more.
        EXPECT_EQ(visible(f.list(), "s_caption"), QStringList{"Мастер"}) << "and the list agrees with it";
    });
    ASSERT_TRUE(run([&] { roles.showFromMenu(); }));

    // A contractor search does not narrow the contractors other windows read afterwards.
    TForm34& contractors = forms.get<TForm34>();
    ui.onShow<TForm34>([&](TForm34& f) {
        f.search = "Ром";
        EXPECT_TRUE(run([&] { f.onSearch(); }));
    });
    ASSERT_TRUE(run([&] { contractors.showFromMenu(); }));
    dm.jur_person.open();
    // Both contractors are read again after the window with the "Ром" search has closed.
    EXPECT_EQ(dm.jur_person.recordCount(), 2);
    dm.jur_person.close();
}

TEST_F(ListTest, TitleClickSortsAndASecondClickReverses) {
    TForm26& list = forms.get<TForm26>();
    list.list().open();
    // The first click sorts by department ascending, and the second sorts it descending.
    EXPECT_TRUE(run([&] { list.onTitleClick("s_dep"); }));
    EXPECT_EQ(visible(list.list(), "s_dep"), (QStringList{"Склад сырья", "Цех покраски"}));
    EXPECT_TRUE(run([&] { list.onTitleClick("s_dep"); }));
    EXPECT_EQ(visible(list.list(), "s_dep"), (QStringList{"Цех покраски", "Склад сырья"}));
    // Clears the sort so it does not carry over to later use of the shared data set.
    list.list().setSort({});
}

}  // namespace
