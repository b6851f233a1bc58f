// The request list (41) and the request header card (43).
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "refdata/contractor_list.h"
#include "refdata/person_list.h"
#include "requests/answer_hook.h"
#include "requests/request_card.h"
#include "requests/request_lines.h"
#include "requests/request_list.h"
#include "test_db.h"

namespace {

// Demo requests: № 1 shipped (state 1), № 3 in production, № 5 with a reserved line, № 4 entered
// today with three lines in state 0; № 2 is a sub-request and never listed.
constexpr int kShipped = 1, kInProduction = 3, kToday = 4, kReserved = 5;
// Row ids of customers and employees in the demo data, used to pick rows in the choosers and to
// check what the card stores.
constexpr int kStroyMarket = 1, kUralsnab = 3, kGuseva = 23, kTitov = 24;

class RequestList : public DbTest {
protected:
    // The list form is taken from `forms`, so every test drives the same `TForm41` instance that
    // other forms reach.
    TForm41& list = forms.get<TForm41>();

    // The list as the menu shows it, with `inside` run while it is shown.
    void showList(std::function<void(TForm41&)> inside) {
        // The handler is registered before `showFromMenu`, because the list only exists while the
        // menu call is running.
        ui.onShow<TForm41>(std::move(inside));
        ASSERT_TRUE(run([&] { list.showFromMenu(); }));
    }
    // `locate` failing stops the test, since every later check depends on the current row.
    void goTo(int id) { ASSERT_TRUE(list.list().locate(QStringLiteral("id"), QString::number(id))); }
};

TEST_F(RequestList, MenuShowsCustomerRequestsNewestFirstAndClosesAfter) {
    dm.stock.open();
    showList([&](TForm41& f) {
        EXPECT_EQ(f.Tag, 0);
        EXPECT_TRUE(f.addVisible && f.deleteVisible);
        DataSet& ds = f.list();
        EXPECT_EQ(ds.sort(), QStringLiteral("d_date DESC, s_person_caption ASC"));
        QStringList ids;
        for (ds.first(); !ds.eof(); ds.next())
            ids << ds.text(QStringLiteral("id")) + ':' + ds.text(QStringLiteral("s_state"));
        // Expects newest first: request 4 from today leads. Request 2 is missing because it is a
        // sub-request.
        EXPECT_EQ(ids, (QStringList{"4:Оформление", "5:Оформление", "3:Оформление", "1:Отгружено"}));
    });
    // Both datasets must be closed once the menu call returns, including `stock`, which was opened
    // before the call.
    EXPECT_FALSE(dm.app_doc.active());
    EXPECT_FALSE(dm.stock.active());
}

TEST_F(RequestList, NewRequestNeedsCustomerAndEmployee) {
    const QDate today = QDate::currentDate();
    dm.app_doc.open();
    ui.onShow<TForm43>([&](TForm43& card) {
        // A new request opens the card with Tag 1, both dates set to today and no customer or
        // employee, with the focus on the customer box.
        EXPECT_EQ(card.Tag, 1);
        EXPECT_EQ(card.mnfDate, today);
        EXPECT_EQ(card.outDate, today);
        EXPECT_TRUE(card.contractorName.isEmpty() && card.personName.isEmpty());
        EXPECT_EQ(card.focus, TForm43::Box::Contractor);
        // Neither, then only the customer: refused, the focus on what is missing.
        ui.expectError(kAllFieldsRequired);
        EXPECT_TRUE(run([&] { card.onSave(); }));
        EXPECT_EQ(card.focus, TForm43::Box::Contractor);
        // The customer chooser is expected with Tag 43 and a select caption; `onEdit` there hands
        // the located row back to the card.
        ui.onShow<TForm34>([&](TForm34& l) {
            EXPECT_EQ(l.Tag, 43);
            EXPECT_EQ(l.editCaption, QStringLiteral("Выбрать"));
            ASSERT_TRUE(l.list().locate(QStringLiteral("id"), QString::number(kUralsnab)));
            EXPECT_TRUE(run([&] { l.onEdit(); }));
        });
        EXPECT_TRUE(run([&] { card.onChooseContractor(); }));
        EXPECT_EQ(card.contractorName, QStringLiteral("ООО «Торговый дом Уралснаб»"));
        ui.expectError(kAllFieldsRequired);
        EXPECT_TRUE(run([&] { card.onSave(); }));
        EXPECT_EQ(card.focus, TForm43::Box::Person);
        // A refused save leaves the card open.
        EXPECT_FALSE(card.takeCloseRequest());
        ui.onShow<TForm5>([&](TForm5& l) {
            EXPECT_EQ(l.Tag, 43);
            ASSERT_TRUE(l.list().locate(QStringLiteral("id"), QString::number(kTitov)));
            EXPECT_TRUE(run([&] { l.onEdit(); }));
        });
        EXPECT_TRUE(run([&] { card.onChoosePerson(); }));
        EXPECT_EQ(card.personName, QStringLiteral("Титов Владимир Александрович"));
        // Fixed dates are set so that the INSERT text can be compared exactly.
        card.mnfDate = QDate(2031, 5, 6);
        card.outDate = QDate(2031, 5, 20);
        clearSent();
        EXPECT_TRUE(run([&] { card.onSave(); }));
        EXPECT_TRUE(card.takeCloseRequest());
    });
    ASSERT_TRUE(run([&] { list.onAdd(); }));
    // The ids are the chosen customer 3 and employee 24, and the dates are sent in dd.MM.yyyy
    // form.
    EXPECT_EQ(sent(), QStringList{"INSERT INTO mnf_app.app_doc(id_jur_person, id_person, d_mnf, d_out)VALUES(3, 24, "
                                  "'06.05.2031', '20.05.2031')"});
    EXPECT_FALSE(dm.workers.active() || dm.jur_person.active()) << "the choosers close their lists";
    // After choosing, both lists must be back in their normal mode, which `ChangeOnlyWhileDrawnUp`
    // and later tests rely on.
    for (ListForm* l : std::initializer_list<ListForm*>{&forms.get<TForm5>(), &forms.get<TForm34>()}) {
        EXPECT_EQ(l->Tag, 0) << "the lists are themselves again";
        EXPECT_EQ(l->editCaption, QStringLiteral("Изменить"));
        EXPECT_TRUE(l->addVisible && l->deleteVisible);
    }
    // The count matches only top-level requests (`id_app_doc=0`), the same set the list shows.
    EXPECT_EQ(dm.app_doc.recordCount(), count("mnf_app.app_doc where id_app_doc=0")) << "the list was read again";
    // Read back, the stored row has state 0 and no parent request, so it is a new top-level
    // request being drawn up.
    EXPECT_EQ(scalar("select d_out || '/' || state || '/' || id_app_doc from mnf_app.app_doc where d_mnf='2031-05-06'"),
              QStringLiteral("2031-05-20/0/0"));
}

TEST_F(RequestList, ChangeOnlyWhileDrawnUp) {
    dm.app_doc.open();
    goTo(kShipped);
    // A shipped request returns from `onEdit` without any expected window being shown.
    EXPECT_TRUE(run([&] { list.onEdit(); }));  // no window: the request is shipped
    goTo(kToday);
    ui.onShow<TForm43>([&](TForm43& card) {
        EXPECT_EQ(card.Tag, 0);
        EXPECT_EQ(card.contractorId, kUralsnab);
        EXPECT_EQ(card.personId, kGuseva);
        EXPECT_EQ(card.contractorName, QStringLiteral("ООО «Торговый дом Уралснаб»"));
        EXPECT_EQ(card.personName, QStringLiteral("Гусева Светлана Викторовна"));
        // Request 4's production date is always 14 days after today, so the expected UPDATE is
        // built from the current date.
        EXPECT_EQ(card.mnfDate, QDate::currentDate().addDays(14));
        // `takeContractor` sets the customer directly, without going through the chooser window.
        card.takeContractor({kStroyMarket, QStringLiteral("ООО «СтройМаркет»")});
        card.outDate = QDate(2031, 1, 2);
        clearSent();
        EXPECT_TRUE(run([&] { card.onSave(); }));
    });
    ASSERT_TRUE(run([&] { list.onEdit(); }));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("UPDATE mnf_app.app_doc SET id_jur_person=1, id_person=23, d_mnf='%1', "
                                                 "d_out='02.01.2031' where id=4")
                                      .arg(QDate::currentDate().addDays(14).toString("dd.MM.yyyy"))});
    EXPECT_EQ(dm.app_doc.text(QStringLiteral("id")), QStringLiteral("4")) << "the list stays on the request";
}

// Deleting: refused while a line is in work; otherwise asked, and on Yes the request goes with its
// lines and their shipping-ledger rows.
TEST_F(RequestList, DeleteRequest) {
    // One case per request kind, and for the drawn-up request one per answer.
    struct Case {
        const char* name;
        int request;
        bool refused;
        bool answer;
    };
    const Case cases[] = {
        {"lines in production", kInProduction, true, false},
        {"shipped lines", kShipped, true, false},
        {"a reserved line", kReserved, true, false},
        {"answered No", kToday, false, false},
        {"answered Yes", kToday, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is reopened in each case, so the row number and count come from current data.
        dm.app_doc.close();
        dm.app_doc.open();
        goTo(c.request);
        // `row` and `rows` are taken before deleting. On Yes the count must fall by one while
        // `recNo` stays the same.
        const int row = dm.app_doc.recNo(), rows = dm.app_doc.recordCount();
        if (c.refused) ui.expectError(kRequestHasLinesInWork);
        else
            ui.expectQuestion(QStringLiteral("Удалить заявку (будут удалены все строки спецификации)?"),
                              QStringLiteral("Удаление"), Icon::Question, c.answer);
        clearSent();
        ASSERT_TRUE(run([&] { list.onDelete(); }));
        // `verify` fails if the expected error or question was not shown.
        ui.verify();
        const bool deleted = !c.refused && c.answer;
        QStringList statements;
        if (deleted) statements << QStringLiteral("delete from mnf_app.app_doc where id=%1").arg(c.request);
        // Filtering on "delete" leaves out the count and locking selects that every case sends.
        EXPECT_EQ(sent().filter(QStringLiteral("delete")), statements);
        EXPECT_EQ(count(QStringLiteral("mnf_app.app_doc where id=%1").arg(c.request)), deleted ? 0 : 1);
        if (deleted) {
            // Only the Yes case deletes, and it works on request 4, so the lines and ledger rows
            // are checked for that id.
            EXPECT_EQ(count(QStringLiteral("mnf_app.app_spec where id_app_doc=4")), 0);
            EXPECT_EQ(count(QStringLiteral("mnf_app.app_spec_ship where id_app_doc=4")), 0);
            EXPECT_EQ(dm.app_doc.recordCount(), rows - 1) << "the list was read again";
        }
        EXPECT_EQ(dm.app_doc.recNo(), row) << "the row number is kept";
    }
}

// A line reserved at another workstation while the question was open keeps the request.
TEST_F(RequestList, DeleteLooksAgainAfterTheQuestion) {
    // The hook sits between the forms and the test UI, so that code can run while the question is
    // open.
    AnswerHook hook(ui);
    forms.setUi(hook);
    dm.app_doc.open();
    goTo(kToday);
    hook.beforeAnswer = [&] { exec("update mnf_app.app_spec set state=1 where id=8"); };
    ui.expectQuestion(QStringLiteral("Удалить заявку (будут удалены все строки спецификации)?"), QStringLiteral("Удаление"),
                      Icon::Question, true);
    ui.expectError(kRequestHasLinesInWork);
    ASSERT_TRUE(run([&] { list.onDelete(); }));
    // All three lines remain, so nothing was deleted.
    EXPECT_EQ(count("mnf_app.app_spec where id_app_doc=4"), 3);
    // Gives the forms back the plain UI.
    forms.setUi(ui);
}

TEST_F(RequestList, LinesOpenReadOnlyPastDrawingUp) {
    dm.app_doc.open();
    struct Case {
        int request;
        bool editable;
        int rows;
    };
    // Request 4 is drawn up and has three lines; shipped request 1 has two.
    for (const Case& c : {Case{kToday, true, 3}, Case{kShipped, false, 2}}) {
        SCOPED_TRACE(c.request);
        goTo(c.request);
        ui.onShow<TForm42>([&](TForm42& lines) {
            EXPECT_EQ(lines.Tag, 1);
            EXPECT_EQ(lines.requestId, c.request);
            EXPECT_EQ(lines.numberText, QString::number(c.request));
            EXPECT_EQ(lines.addEnabled, c.editable);
            EXPECT_EQ(lines.deleteEnabled, c.editable);
            EXPECT_EQ(lines.app_spec.recordCount(), c.rows);
            // The commands are disabled, so calling the logic directly must not open a window
            // either.
            if (!c.editable) {
                // Nothing happens through the commands either.
                EXPECT_TRUE(run([&] { lines.onAdd(); }));
                EXPECT_TRUE(run([&] { lines.onDelete(); }));
            }
        });
        ASSERT_TRUE(run([&] { list.onOpenLines(); }));
        TForm42& lines = forms.get<TForm42>();
        // Once closed, the lines form is back to editable and its dataset is closed, whatever
        // request it showed.
        EXPECT_TRUE(lines.addEnabled && lines.deleteEnabled);
        EXPECT_FALSE(lines.app_spec.active());
    }
    // Opening the lines, including the blocked commands, sends no statements.
    EXPECT_TRUE(sent().isEmpty());
}

}  // namespace
