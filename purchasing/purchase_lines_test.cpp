// The lines of a purchase request (62), approval and closing, the new-line card (63) and the price
// or quantity card (66).
#include <gtest/gtest.h>

#include "catalogue/item_list.h"
#include "data/datamodule.h"
#include "purchasing/purchase_line_card.h"
#include "purchasing/purchase_lines.h"
#include "purchasing/purchase_list.h"
#include "purchasing/purchase_value_card.h"
#include "requests/answer_hook.h"
#include "requests/request_line_card.h"
#include "test_db.h"

namespace {

// Demo request № 3, being drawn up for ТрубПрофиль: tube 40×20 (line 4, 600 at 112, not approved)
// and tube 20×20 (line 5, 300 at 80, approved). № 2 is in purchase.
constexpr int kDrawnUp = 3, kInPurchase = 2;
constexpr int kTube40 = 4, kTube20 = 5;
// This must match onCloseQuery's question word for word, since the expected question is compared
// with it.
const QString kClosing = QStringLiteral("После закрытия окна редактирование спецификации будет невозможно. Закрыть окно?");

// The fixture drives the forms on the demo database. As the expectations show, sent() lists the
// locking selects and the changing statements but not the rereads of lists.
class PurchaseLines : public DbTest {
protected:
    TForm60& list = forms.get<TForm60>();
    TForm62& lines = forms.get<TForm62>();

    // The lines window as the request list opens it.
    void open(int request) {
        // purchase_doc is reopened so the located row carries current data; Tag 1 and the add and
        // delete buttons are given only to a request in state 0.
        list.purchase_doc.close();
        list.purchase_doc.open();
        ASSERT_TRUE(list.purchase_doc.locate("id", QString::number(request)));
        lines.takeRequest(list.purchase_doc);
        lines.Tag = lines.requestState == 0 ? 1 : 0;
        lines.addEnabled = lines.deleteEnabled = lines.requestState == 0;
        lines.purchase_spec.close();
        lines.purchase_spec.setParam("id_purchase_doc", request);
        lines.purchase_spec.open();
    }
    void goToLine(int id) { ASSERT_TRUE(lines.purchase_spec.locate("id", QString::number(id))); }
    QString line(int id) {
        return scalar(QStringLiteral("select state || '/' || cnt || '/' || cnt_need || '/' || gds_price from "
                                     "stk_purchase.purchase_spec where id=%1")
                          .arg(id));
    }
    // Reads the state from the database, not from the window.
    int requestState(int id) {
        return scalar(QStringLiteral("select state from stk_purchase.purchase_doc where id=%1").arg(id)).toInt();
    }
    // filter is case-sensitive, so the lower-case locking selects and deletes are left out.
    QStringList updates() const { return sent().filter("UPDATE"); }
};

TEST_F(PurchaseLines, DoubleClickApprovesAndWithdraws) {
    open(kDrawnUp);
    goToLine(kTube40);
    ASSERT_TRUE(forms.run([&] { lines.onToggle(); }));
    EXPECT_EQ(sent(), (QStringList{"select ps.state, pd.state as doc_state from stk_purchase.purchase_spec ps, "
                                   "stk_purchase.purchase_doc pd where ps.id=4 and pd.id=ps.id_purchase_doc for update",
                                   "UPDATE stk_purchase.purchase_spec SET state=1 WHERE id=4"}));
    EXPECT_EQ(lines.purchase_spec.text("id"), QStringLiteral("4")) << "the list stays on the line";
    EXPECT_EQ(lines.purchase_spec.text("s_state"), QStringLiteral("Закупка"));
    // Emptied so the second check sees only the second toggle's statements.
    clearSent();
    ASSERT_TRUE(forms.run([&] { lines.onToggle(); }));
    EXPECT_EQ(updates(), QStringList{"UPDATE stk_purchase.purchase_spec SET state=0 WHERE id=4"});
    // Section 0 of line() is the state.
    EXPECT_EQ(line(kTube40).section('/', 0, 0), QStringLiteral("0"));
}

// Approval needs a price and a supplier; lines in store and requests past drawing up stay as they are.
TEST_F(PurchaseLines, ApprovalRefusals) {
    struct Case {
        const char* name;
        const char* setup;
        int request, line;
        const char* refusal;  // nullptr: nothing at all
    };
    const Case cases[] = {
        {"price 0 with a supplier", "update stk_purchase.purchase_spec set gds_price=0 where id=4", kDrawnUp, kTube40,
         "Цена не может быть 0!"},
        {"no supplier with a price", "update stk_purchase.purchase_doc set id_jur_person=0 where id=3", kDrawnUp, kTube20,
         "Необходимо указать контрагента!"},
        {"line in store", "update stk_purchase.purchase_spec set state=2 where id=5", kDrawnUp, kTube20, nullptr},
        {"request in purchase", "", kInPurchase, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("update stk_purchase.purchase_doc set id_jur_person=8 where id=3");
        // An empty setup string is skipped by testing its first character.
        if (*c.setup) exec(QString::fromUtf8(c.setup));
        open(c.request);
        goToLine(c.line);
        const QString before = line(c.line);
        if (c.refusal) ui.expectError(QString::fromUtf8(c.refusal));
        clearSent();
        ASSERT_TRUE(forms.run([&] { lines.onToggle(); }));
        ui.verify();
        // Nothing is sent, not even the lock, because every refusal comes before stillAsShown.
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_EQ(line(c.line), before);
    }
}

// A line taken into a receipt order at the store while this window showed it approved cannot be
// withdrawn back to drawing up.
TEST_F(PurchaseLines, WithdrawingALineTakenIntoAReceiptMeanwhileIsRefused) {
    open(kDrawnUp);
    goToLine(kTube20);
    exec("update stk_purchase.purchase_spec set state=2 where id=5");
    ui.expectError(kChangedElsewhere);
    ASSERT_TRUE(forms.run([&] { lines.onToggle(); }));
    EXPECT_TRUE(updates().isEmpty());
    EXPECT_EQ(line(kTube20).section('/', 0, 0), QStringLiteral("2"));
    EXPECT_EQ(lines.purchase_spec.text("s_state"), QStringLiteral("На складе")) << "the lines were read again";
}

TEST_F(PurchaseLines, DeleteOnlyLinesNotApproved) {
    struct Case {
        const char* name;
        int line;
        const char* setup;
        const char* refusal;
        bool asked, answer;
    };
    const Case cases[] = {
        {"approved", kTube20, "", "Невозможно удалить принятую строку спецификации!", false, false},
        {"in store", kTube20, "update stk_purchase.purchase_spec set state=2 where id=5", nullptr, false, false},
        {"answered No", kTube40, "", nullptr, true, false},
        {"answered Yes", kTube40, "", nullptr, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The setup runs before open so the list already shows it.
        if (*c.setup) exec(QString::fromUtf8(c.setup));
        open(kDrawnUp);
        goToLine(c.line);
        if (c.refusal) ui.expectError(QString::fromUtf8(c.refusal));
        if (c.asked) ui.expectQuestion("Удалить строку?", "Удаление", Icon::Question, c.answer);
        clearSent();
        ASSERT_TRUE(forms.run([&] { lines.onDelete(); }));
        ui.verify();
        EXPECT_EQ(sent().filter("delete"),
                  c.answer ? QStringList{"delete from stk_purchase.purchase_spec where id=4"} : QStringList{});
        EXPECT_EQ(count(QStringLiteral("stk_purchase.purchase_spec where id=%1").arg(c.line)), c.answer ? 0 : 1);
    }
    EXPECT_EQ(lines.purchase_spec.recordCount(), 1);
}

// Closing the window asks to close the request only when no line is left unapproved.
TEST_F(PurchaseLines, ClosingQuestion) {
    struct Case {
        const char* name;
        int request;
        const char* setup;
        bool asked, answer;
        bool closes;
        int stateAfter;
    };
    const Case cases[] = {
        {"a line not approved", kDrawnUp, "", false, false, true, 0},
        {"all approved, No", kDrawnUp, "update stk_purchase.purchase_spec set state=1 where id=4", true, false, false, 0},
        {"all approved, Yes", kDrawnUp, "update stk_purchase.purchase_spec set state=1 where id=4", true, true, true, 1},
        {"no lines, Yes", kDrawnUp, "delete from stk_purchase.purchase_spec where id_purchase_doc=3", true, true, true, 1},
        {"request in purchase", kInPurchase, "", false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back to 0 each pass, since the "Yes" cases close it.
        exec("update stk_purchase.purchase_doc set state=0 where id=3");
        if (*c.setup) exec(QString::fromUtf8(c.setup));
        open(c.request);
        // The row is moved so the check below can show that the reread kept the list on it.
        list.purchase_doc.setRecNo(2);
        if (c.asked) ui.expectQuestion(kClosing, "Запрос", Icon::Question, c.answer);
        clearSent();
        bool closes = false;
        ASSERT_TRUE(forms.run([&] { closes = lines.onCloseQuery(); }));
        ui.verify();
        EXPECT_EQ(closes, c.closes);
        EXPECT_EQ(requestState(c.request), c.stateAfter);
        // Only a "Yes" answer writes, and only request 3 ever gets the UPDATE.
        EXPECT_EQ(updates(), c.answer ? QStringList{"UPDATE stk_purchase.purchase_doc SET state=1 WHERE id=3"} : QStringList{});
        if (closes) {
            EXPECT_EQ(list.purchase_doc.recNo(), 2) << "the request list was read again on its row";
        }
    }
}

TEST_F(PurchaseLines, ClosingLooksAgainAfterTheQuestion) {
    AnswerHook hook(ui);
    forms.setUi(hook);
    exec("update stk_purchase.purchase_spec set state=1 where id=4");
    open(kDrawnUp);
    hook.beforeAnswer = [&] { exec("update stk_purchase.purchase_spec set state=0 where id=5"); };
    ui.expectQuestion(kClosing, "Запрос", Icon::Question, true);
    ui.expectError(kChangedElsewhere);
    bool closes = true;
    ASSERT_TRUE(forms.run([&] { closes = lines.onCloseQuery(); }));
    EXPECT_FALSE(closes);
    EXPECT_EQ(requestState(kDrawnUp), 0);
    // The forms get the plain ui back before the local hook goes away.
    forms.setUi(ui);
}

TEST_F(PurchaseLines, NewLineChosenAmongMaterialsAndPaints) {
    open(kDrawnUp);
    DataSet& items = dm.inventory_items;
    // Kept so the test can show that choosing restored the catalogue's own query.
    const QString catalogueText = items.sql();
    // Inside the card, the catalogue opens in mode 63 without add or delete, with "Выбрать",
    // limited to item types 3 and 0 and unfiltered. Choosing the film returns id 5 and unit "кг",
    // and the catalogue is then left as it was.
    ui.onShow<TForm63>([&](TForm63& c) {
        EXPECT_EQ(c.Tag, 1);
        EXPECT_EQ(c.groupCaption, QStringLiteral("Заявка на закупку № 3"));
        EXPECT_TRUE(c.materialName.isEmpty() && c.quantity.isEmpty() && c.price.isEmpty() && c.unitLabel.isEmpty());
        EXPECT_TRUE(dm.msm.active());
        ui.onShow<TForm3>([&](TForm3& catalogue) {
            EXPECT_EQ(catalogue.Tag, 63);
            EXPECT_FALSE(catalogue.addVisible || catalogue.deleteVisible);
            EXPECT_EQ(catalogue.editCaption, QStringLiteral("Выбрать"));
            EXPECT_TRUE(items.sql().endsWith("ii2.id=pt2.id_gds where (ii.id_type = 3 or ii.id_type = 0) and "
                                             "ii.id<>0 order by ii.marka"));
            EXPECT_FALSE(items.filtered());
            EXPECT_EQ(items.recordCount(), 10) << "raw materials and paints";
            ASSERT_TRUE(items.locate("marka", "Плёнка стрейч 500 мм"));
            catalogue.onEdit();
        });
        c.onChooseMaterial();
        TForm3& catalogue = forms.get<TForm3>();
        EXPECT_EQ(catalogue.Tag, 0);
        EXPECT_TRUE(catalogue.addVisible && catalogue.deleteVisible);
        EXPECT_EQ(catalogue.editCaption, QStringLiteral("Изменить"));
        EXPECT_EQ(items.sql(), catalogueText);
        EXPECT_FALSE(items.active() || items.filtered());
        EXPECT_EQ(c.materialName, QStringLiteral("Плёнка стрейч 500 мм"));
        EXPECT_EQ(c.materialId, 5);
        EXPECT_EQ(c.unitLabel, QStringLiteral("кг"));
        // A comma decimal is typed as a user would; the insert carries 205.5.
        c.quantity = "150";
        c.price = "205,5";
        clearSent();
        c.onSave();
        // The card asked to close after the save.
        EXPECT_TRUE(c.takeCloseRequest());
    });
    ASSERT_TRUE(forms.run([&] { lines.onAdd(); }));
    EXPECT_EQ(sent(), (QStringList{"select state from stk_purchase.purchase_doc where id=3 for update",
                                   "INSERT INTO stk_purchase.purchase_spec(id_gds, cnt, id_purchase_doc, gds_price, "
                                   "cnt_need)VALUES(5, 150, 3, 205.5, 150)"}));
    // Three lines now: the two demo lines and the new one.
    EXPECT_EQ(lines.purchase_spec.recordCount(), 3);
    EXPECT_FALSE(dm.msm.active());
    ASSERT_TRUE(list.purchase_doc.locate("id", "3"));
    // The total equals 600 × 112 + 300 × 80 + 150 × 205.5 = 67200 + 24000 + 30825 = 122025 over
    // the three lines.
    EXPECT_EQ(list.purchase_doc.text("all_price"), QStringLiteral("122025.0000")) << "the request list was read again";
}

TEST_F(PurchaseLines, NewLineRefusals) {
    const QString numberMessage = QStringLiteral("В поле \"%1\" должно быть число, а введено \"%2\".");
    struct Case {
        const char* name;
        int material;
        QString quantity, price, message;
        TForm63::Box focus;
    };
    // Missing, blank or non-numeric input is refused with a message, and material 4 is already on
    // request 3. A zero price or quantity ("0,0") only moves the focus, with no message.
    const Case cases[] = {
        {"no material", 0, "5", "10", kAllFieldsRequired, TForm63::Box::Material},
        {"no quantity", 5, "", "10", kAllFieldsRequired, TForm63::Box::Quantity},
        {"blank price", 5, "5", " ", kAllFieldsRequired, TForm63::Box::Price},
        {"a lone comma", 5, ",", "10", numberMessage.arg("Количество", ","), TForm63::Box::Quantity},
        {"two separators", 5, "5", "1,2,3", numberMessage.arg("Цена", "1,2,3"), TForm63::Box::Price},
        {"letters", 5, "пять", "10", numberMessage.arg("Количество", "пять"), TForm63::Box::Quantity},
        {"material already listed", kTube40, "5", "10", kDuplicateLine, TForm63::Box::Material},
        {"price 0", 5, "5", "0", "", TForm63::Box::Price},
        {"quantity 0", 5, "0,0", "10", "", TForm63::Box::Quantity},
    };
    TForm63& card = forms.get<TForm63>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // prepareNew resets every box and the focus each pass, so a case sees only its own input.
        card.prepareNew(kDrawnUp);
        if (c.material) {
            card.materialId = c.material;
            card.materialName = QStringLiteral("МТР %1").arg(c.material);
        }
        card.quantity = c.quantity;
        card.price = c.price;
        if (!c.message.isEmpty()) ui.expectError(c.message);
        clearSent();
        ASSERT_TRUE(forms.run([&] { card.onSave(); }));
        ui.verify();
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_FALSE(card.takeCloseRequest());
        EXPECT_EQ(card.focus, c.focus);
    }
    // No case added a line, so request 3 still has two.
    EXPECT_EQ(count("stk_purchase.purchase_spec where id_purchase_doc=3"), 2);
}

// The quantity may rise above the need but not fall below it; the need stays; a price of 0 is a price,
// one below 0 (pasted past the box's key rule) is not.
TEST_F(PurchaseLines, PriceAndQuantityCard) {
    const QString numberMessage = QStringLiteral("В поле \"%1\" должно быть число, а введено \"%2\".");
    struct Case {
        const char* name;
        bool quantity;
        QString typed;
        const char* refusal;
        const char* statement;  // nullptr: nothing sent
        const char* lineAfter;
    };
    const Case cases[] = {
        {"empty quantity", true, "", "Цена не может быть 0", nullptr, "0/600/600.0000/112.0000"},
        {"below the need", true, "599,5", "Количество не может быть меньше потребности", nullptr, "0/600/600.0000/112.0000"},
        {"not a number", true, "6,0,0", nullptr, nullptr, "0/600/600.0000/112.0000"},
        {"above the need", true, "650,5", nullptr, "UPDATE stk_purchase.purchase_spec SET cnt=650.5 where id=4",
         "0/650.5/600.0000/112.0000"},
        {"empty price", false, " ", "Цена не может быть 0", nullptr, "0/650.5/600.0000/112.0000"},
        {"pasted negative price", false, " -118,25", "Цена не может быть 0", nullptr, "0/650.5/600.0000/112.0000"},
        {"price 0", false, "0", nullptr, "UPDATE stk_purchase.purchase_spec SET gds_price=0 where id=4",
         "0/650.5/600.0000/0.0000"},
        {"new price", false, "118,25", nullptr, "UPDATE stk_purchase.purchase_spec SET gds_price=118.25 where id=4",
         "0/650.5/600.0000/118.2500"},
    };
    open(kDrawnUp);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        goToLine(kTube40);
        const QString text = c.typed;
        ui.onShow<TForm66>([&](TForm66& card) {
            // Tag and label follow the mode: 1 with "Кол-во:" for the quantity, 0 with "Цена:" for
            // the price.
            EXPECT_EQ(card.Tag, c.quantity ? 1 : 0);
            EXPECT_EQ(card.groupCaption, QStringLiteral("Труба профильная 40×20×1,5"));
            EXPECT_EQ(card.fieldLabel, c.quantity ? QStringLiteral("Кол-во:") : QStringLiteral("Цена:"));
            if (c.refusal) ui.expectError(QString::fromUtf8(c.refusal));
            // "6,0,0" gets its own message naming the field "Кол-во".
            if (c.typed == "6,0,0") ui.expectError(numberMessage.arg("Кол-во", "6,0,0"));
            card.value = text;
            clearSent();
            card.onSave();
            // The card closes exactly when a statement is sent.
            EXPECT_EQ(card.takeCloseRequest(), c.statement != nullptr);
        });
        ASSERT_TRUE(forms.run([&] { c.quantity ? lines.onQuantity() : lines.onPrice(); }));
        ui.verify();
        EXPECT_EQ(updates(), c.statement ? QStringList{QString::fromUtf8(c.statement)} : QStringList{});
        EXPECT_EQ(line(kTube40), QString::fromUtf8(c.lineAfter));
    }
    // The card shows the current value.
    ui.onShow<TForm66>([&](TForm66& card) { EXPECT_EQ(card.value, QStringLiteral("650,5")); });
    // The value is shown in comma form, as typed, though the database holds 650.5.
    ASSERT_TRUE(forms.run([&] { lines.onQuantity(); }));
    // A line in store, or a request past drawing up, is not changed here.
    exec("update stk_purchase.purchase_spec set state=2 where id=4");
    open(kDrawnUp);
    goToLine(kTube40);
    lines.onQuantity();
    lines.onPrice();
    open(kInPurchase);
    lines.onPrice();
}

}  // namespace
