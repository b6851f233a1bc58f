// The purchase request list (60), its card (61) and the supplier cell.
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "purchasing/purchase_card.h"
#include "purchasing/purchase_lines.h"
#include "purchasing/purchase_list.h"
#include "refdata/contractor_list.h"
#include "refdata/person_list.h"
#include "test_db.h"

namespace {

// Demo purchasing: № 1 received (state 2, its line taken into a receipt order), № 2 in purchase
// (state 1), № 3 being drawn up (state 0) for ТрубПрофиль by Кудрявцев.
constexpr int kReceived = 1, kInPurchase = 2, kDrawnUp = 3;
// Ids in the demo data of the performer and of two contractors; the expected statements below show
// kMetizCentr as id_jur_person=4 and kKudryavtsev as id_person=25.
constexpr int kKudryavtsev = 25, kMetizCentr = 4, kPolimer = 7;

// Opens the request list in the constructor so goTo can locate rows without showing the window.
class PurchaseList : public DbTest {
protected:
    TForm60& list = forms.get<TForm60>();
    TForm61& card = forms.get<TForm61>();

    PurchaseList() { list.purchase_doc.open(); }
    void goTo(int id) { ASSERT_TRUE(list.purchase_doc.locate("id", QString::number(id))); }
    // Returns supplier id, performer id, delivery date (or "-" when there is none) and state
    // joined by '/', so section('/', 0, 0) gives the supplier.
    QString request(int id) {
        return scalar(QStringLiteral("select id_jur_person || '/' || id_person || '/' || coalesce(to_char(d_in, 'DD.MM.YYYY'), "
                                     "'-') || '/' || state from stk_purchase.purchase_doc where id=%1")
                          .arg(id));
    }
};

TEST_F(PurchaseList, MenuListsRequestsWithTheirSumsAndClosesAfter) {
    // Closed first so that showing from the menu has to open the list itself; after the run it is
    // expected closed again.
    list.purchase_doc.close();
    ui.onShow<TForm60>([&](TForm60& f) {
        QStringList rows;
        DataSet& ds = f.purchase_doc;
        for (ds.first(); !ds.eof(); ds.next())
            rows << QStringList{ds.text("id"), ds.text("s_jp_caption"), ds.text("s_person_caption"), ds.text("s_state"),
                                ds.text("all_price")}
                        .join('|');
        // Rows come newest first (3, 2, 1), each sum read with four decimals.
        EXPECT_EQ(rows, (QStringList{"3|ООО «ТрубПрофиль»|Кудрявцев Юрий Борисович|Оформление|91200.0000",
                                     "2|ООО «ПолимерКраска»|Кудрявцев Юрий Борисович|Закупка|63100.0000",
                                     "1|ООО «МеталлСервис-Урал»|Кудрявцев Юрий Борисович|Готово|192400.0000"}));
    });
    ASSERT_TRUE(forms.run([&] { list.showFromMenu(); }));
    EXPECT_FALSE(list.purchase_doc.active());
}

TEST_F(PurchaseList, NewRequestForTomorrowKeepsTheLastPeople) {
    const QDate tomorrow = QDate::currentDate().addDays(1);
    ui.onShow<TForm61>([&](TForm61& c) {
        EXPECT_EQ(c.Tag, 1);
        EXPECT_EQ(c.deliveryDate, tomorrow);
        // The error is expected before onSave because the check raises it inside that call; the
        // first save lacks the performer, so focus goes to that box.
        ui.expectError(kAllFieldsRequired);
        c.onSave();
        EXPECT_EQ(c.focus, TForm61::Box::Person);
        ui.onShow<TForm5>([&](TForm5& l) {
            // Tag 61 tells the person list it is choosing for the card, and its edit command then
            // reads "Выбрать".
            EXPECT_EQ(l.Tag, 61);
            EXPECT_EQ(l.editCaption, QStringLiteral("Выбрать"));
            ASSERT_TRUE(l.list().locate("id", QString::number(kKudryavtsev)));
            l.onEdit();
        });
        c.onChoosePerson();
        ui.expectError(kAllFieldsRequired);
        c.onSave();
        EXPECT_EQ(c.focus, TForm61::Box::Supplier);
        ui.onShow<TForm34>([&](TForm34& l) {
            EXPECT_EQ(l.Tag, 61);
            ASSERT_TRUE(l.list().locate("id", QString::number(kMetizCentr)));
            l.onEdit();
        });
        c.onChooseSupplier();
        EXPECT_EQ(c.personName, QStringLiteral("Кудрявцев Юрий Борисович"));
        EXPECT_EQ(c.supplierName, QStringLiteral("АО «Метиз-Центр»"));
        // Cleared so the sent statements hold only the INSERT of the final save.
        clearSent();
        c.onSave();
    });
    ASSERT_TRUE(forms.run([&] { list.onAdd(); }));
    EXPECT_EQ(sent(), QStringList{QStringLiteral("INSERT INTO stk_purchase.purchase_doc( id_jur_person, id_person, "
                                                 "d_in)VALUES(4, 25, '%1')")
                                      .arg(tomorrow.toString("dd.MM.yyyy"))});
    EXPECT_EQ(list.purchase_doc.recordCount(), 4) << "the list was read again";
    // Once the card is done, the person list is back to Tag 0 and the contractor list to its own
    // "Изменить" caption.
    EXPECT_EQ(forms.get<TForm5>().Tag, 0);
    EXPECT_EQ(forms.get<TForm34>().editCaption, QStringLiteral("Изменить"));
    // The next new request starts with the same performer and supplier.
    ui.onShow<TForm61>([&](TForm61& c) {
        EXPECT_EQ(c.personId, kKudryavtsev);
        EXPECT_EQ(c.supplierId, kMetizCentr);
        EXPECT_EQ(c.supplierName, QStringLiteral("АО «Метиз-Центр»"));
    });
    ASSERT_TRUE(forms.run([&] { list.onAdd(); }));
}

// "Изменить" and "Удалить" act only on requests past drawing up; the server keeps a request whose
// line went into a receipt order.
TEST_F(PurchaseList, ChangeAndDeleteActOnRequestsPastDrawingUp) {
    // A request being drawn up: neither change nor delete may send any statement.
    goTo(kDrawnUp);
    list.onEdit();
    list.onDelete();
    EXPECT_TRUE(sent().isEmpty());

    goTo(kInPurchase);
    ui.onShow<TForm61>([&](TForm61& c) {
        EXPECT_EQ(c.Tag, 0);
        EXPECT_EQ(c.supplierId, kPolimer);
        EXPECT_EQ(c.personName, QStringLiteral("Кудрявцев Юрий Борисович"));
        const QDate today = QDate::currentDate();
        // The demo request 2 is delivered on the 5th of the current month.
        EXPECT_EQ(c.deliveryDate, QDate(today.year(), today.month(), 5));
        c.deliveryDate = QDate(2031, 7, 8);
        c.takeSupplier({kMetizCentr, QStringLiteral("АО «Метиз-Центр»")});
        c.onSave();
    });
    ASSERT_TRUE(forms.run([&] { list.onEdit(); }));
    EXPECT_EQ(sent(), QStringList{"UPDATE stk_purchase.purchase_doc SET id_jur_person=4, id_person=25, d_in='08.07.2031' "
                                  "where id=2"});
    EXPECT_EQ(list.purchase_doc.text("id"), QStringLiteral("2")) << "the list stays on the request";

    struct Case {
        const char* name;
        int request;
        bool answer;
        const char* refusal;
    };
    // Run in this order on shared data: "No" keeps request 2, the received request is refused by
    // the server, and only then is request 2 deleted. Example: after the Yes the list has 2 rows
    // and request 2 has 0 lines; otherwise 3 rows, and 1 line for the received request or 2 for
    // request 2.
    const Case cases[] = {
        {"answered No", kInPurchase, false, nullptr},
        {"line in a receipt order", kReceived, true, "строка закупки взята в приходный ордер"},
        {"answered Yes", kInPurchase, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goTo(c.request);
        const int row = list.purchase_doc.recNo();
        ui.expectQuestion("Удалить заявку (будут удалены все строки спецификации)?", "Удаление", Icon::Question, c.answer);
        if (c.refusal) ui.expectMessageContaining(QString::fromUtf8(c.refusal), "Ошибка", Icon::Error);
        clearSent();
        forms.run([&] { list.onDelete(); });
        ui.verify();
        const bool deleted = c.answer && !c.refusal;
        EXPECT_EQ(count(QStringLiteral("stk_purchase.purchase_doc where id=%1").arg(c.request)), deleted ? 0 : 1);
        EXPECT_EQ(count(QStringLiteral("stk_purchase.purchase_spec where id_purchase_doc=%1").arg(c.request)),
                  deleted ? 0 : c.request == kReceived ? 1 : 2);
        EXPECT_EQ(list.purchase_doc.recordCount(), deleted ? 2 : 3);
        // The cursor stays on the same row number whether or not a row was removed.
        EXPECT_EQ(list.purchase_doc.recNo(), row);
    }
}

// The supplier cell of a request being drawn up shows the contractor list in mode 60; choosing
// there writes the supplier at once.
TEST_F(PurchaseList, SupplierCellSetsTheSupplier) {
    goTo(kInPurchase);
    // No window is expected here; the state check stops before the contractor list is asked.
    list.onSupplier();  // past drawing up: nothing
    goTo(kDrawnUp);
    ui.onShow<TForm34>([&](TForm34& l) {
        EXPECT_EQ(l.Tag, 60);
        // Mode 60 does not change the contractor list's own captions, unlike the card's mode 61.
        EXPECT_EQ(l.editCaption, QStringLiteral("Изменить")) << "the list keeps its own captions";
        EXPECT_TRUE(dm.jur_person.active());
        ASSERT_TRUE(l.list().locate("id", QString::number(kMetizCentr)));
        clearSent();
        l.onEdit();
        EXPECT_TRUE(l.takeCloseRequest());
    });
    ASSERT_TRUE(forms.run([&] { list.onSupplier(); }));
    EXPECT_EQ(sent(), QStringList{"UPDATE stk_purchase.purchase_doc SET id_jur_person=4 where id=3"});
    // The contractor data set is closed again once the choice is done.
    EXPECT_FALSE(dm.jur_person.active());
    EXPECT_EQ(forms.get<TForm34>().Tag, 0);
    EXPECT_EQ(list.purchase_doc.text("id"), QStringLiteral("3"));
    EXPECT_EQ(list.purchase_doc.text("s_jp_caption"), QStringLiteral("АО «Метиз-Центр»"));
    // The database itself holds the new supplier, not only the list row.
    EXPECT_EQ(request(kDrawnUp).section('/', 0, 0), QStringLiteral("4"));
}

TEST_F(PurchaseList, LinesOpenForEditingOnlyWhileDrawnUp) {
    struct Case {
        int request;
        int mode;
        int lines;
    };
    // Only the drawn-up request opens with Tag 1 and both commands enabled; line counts are 2, 2
    // and 1.
    for (const Case& c : {Case{kDrawnUp, 1, 2}, Case{kInPurchase, 0, 2}, Case{kReceived, 0, 1}}) {
        SCOPED_TRACE(c.request);
        goTo(c.request);
        ui.onShow<TForm62>([&](TForm62& l) {
            EXPECT_EQ(l.Tag, c.mode);
            EXPECT_EQ(l.addEnabled, c.mode == 1);
            EXPECT_EQ(l.deleteEnabled, c.mode == 1);
            EXPECT_EQ(l.requestId, c.request);
            EXPECT_EQ(l.personText, QStringLiteral("Кудрявцев Юрий Борисович"));
            EXPECT_EQ(l.purchase_spec.recordCount(), c.lines);
        });
        ASSERT_TRUE(forms.run([&] { list.onOpenLines(); }));
        TForm62& lines = forms.get<TForm62>();
        // After each showing the lines form is back to enabled commands and a closed data set.
        EXPECT_TRUE(lines.addEnabled && lines.deleteEnabled);
        EXPECT_FALSE(lines.purchase_spec.active());
    }
}

}  // namespace
