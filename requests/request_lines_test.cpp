// The lines of a request (42) and the new-line card (44) with its product chooser.
#include <gtest/gtest.h>

#include "catalogue/item_list.h"
#include "data/datamodule.h"
#include "requests/request_line_card.h"
#include "requests/request_lines.h"
#include "test_db.h"

namespace {

// Request № 4 of the demo, entered today: shelf ПС-800 in RAL 5005 (line 7), the galvanised
// upright without paint (line 8) and bracket blanks (line 9), all in state 0.
constexpr int kRequest = 4;
constexpr int kShelf = 15, kUnpaintedUpright = 19, kPanel = 18;
constexpr int kBlue = 8, kWhite = 6, kGrey = 7, kRed = 9;

// Fixture over the demo database with this workstation's lines window and new-line card; exec,
// count and scalar work on the database, and sent lists the statements sent.
class RequestLines : public DbTest {
protected:
    TForm42& lines = forms.get<TForm42>();
    TForm44& card = forms.get<TForm44>();

    // The lines window as the request list opens it.
    void openLines(int request = kRequest) {
        dm.app_doc.open();
        ASSERT_TRUE(dm.app_doc.locate("id", QString::number(request)));
        lines.takeRequest(dm.app_doc);
        // Closed before the parameter is set and then opened again, the same order TForm42 uses
        // for its own queries.
        lines.app_spec.close();
        lines.app_spec.setParam("id_app_doc", request);
        lines.app_spec.open();
    }
    QStringList shownRows() {
        QStringList out;
        DataSet& ds = lines.app_spec;
        // One text per row: product, colour code, summed quantity, price, cost with VAT and state
        // text.
        for (ds.first(); !ds.eof(); ds.next())
            out << QStringList{ds.text("ii_s_caption"), ds.text("ral_s_code"), ds.text("cnt"), ds.text("price"),
                               ds.text("cost_price"), ds.text("s_state")}
                       .join('|');
        out.sort();  // rows of one product and colour at two prices come in either order
        return out;
    }
    // A line added behind the windows' back (another state, another price).
    void addLine(int request, int product, int colour, const QString& price, int state, const QString& cost = "0") {
        // The line's material is copied from the product's tech process, so a product without one
        // inserts nothing; the quantity is 5 and the cost defaults to 0.
        exec(QStringLiteral("insert into mnf_app.app_spec(id_app_doc, id_ii, cnt, id_ral, id_gds, price, cost_price, state) "
                            "select %1, %2, 5, %3, pt.id_gds, %4, %6, %5 from mnf_proc_tech.proc_tech pt where "
                            "pt.id_inventory_items=%2")
                 .arg(request)
                 .arg(product)
                 .arg(colour)
                 .arg(price)
                 .arg(state)
                 .arg(cost));
    }
    // The card of a new line of `request` with `product` taken as the catalogue hands it over.
    static void prepare(TForm44& c, int request, int product) {
        // Sets the card's fields as onChooseProduct's callback would and reopens the cost query,
        // without showing the catalogue.
        c.prepareNew(request);
        DataSet& items = c.dm().inventory_items;
        items.open();
        ASSERT_TRUE(items.locate("id", QString::number(product)));
        const ChosenItem item = chosenItem(items);
        items.close();
        c.productName = item.marka;
        c.productId = item.id;
        c.unitLabel = item.s_identification;
        c.painted = item.ral;
        c.materialId = item.id_gds;
        c.cost_price.close();
        c.cost_price.setParam("id_ii", c.productId);
        c.cost_price.open();
    }
    // The INSERT statements among those sent since the last clearSent.
    QStringList inserts() const { return sent().filter("INSERT"); }
};

// Request 4 after the extra line: the shelf in blue at 610 and the shelf at 650 are two rows. The
// 610 row's cost of 482.40 is the stored 402 times 1.2; the 650 line was added with cost 0, so its
// row shows 0.
TEST_F(RequestLines, RowsGroupProductColourAndPriceWithCostIncludingVat) {
    addLine(kRequest, kShelf, kBlue, "650", 0);  // the same shelf and colour at another price
    openLines();
    EXPECT_EQ(lines.contractorText, QStringLiteral("ООО «Торговый дом Уралснаб»"));
    EXPECT_EQ(lines.personText, QStringLiteral("Гусева Светлана Викторовна"));
    EXPECT_EQ(shownRows(), (QStringList{
                               "Заготовка кронштейна 250|Без покраски|200|60.0000|55.8000|Оформление",
                               "Полка стеллажная ПС-800|Порошковая краска RAL 5005 синяя|25|610.0000|482.4000|Оформление",
                               "Полка стеллажная ПС-800|Порошковая краска RAL 5005 синяя|5|650.0000|0.0000|Оформление",
                               "Стойка стеллажа оцинкованная СТ-1800Ц|Без покраски|50|330.0000|255.9600|Оформление",
                           }));
    // Request № 3: a row takes the lowest state of its lines.
    addLine(3, 17, 10, "115", 0, "71.8");
    // The added Кронштейн line matches the existing row's price and cost, so it joins that row:
    // its 5 is summed into 505, and its state 0, being the lowest, becomes the row's state.
    openLines(3);
    lines.app_spec.first();
    EXPECT_EQ(lines.app_spec.text("ii_s_caption"), QStringLiteral("Кронштейн КР-250"));
    EXPECT_EQ(lines.app_spec.text("s_state"), QStringLiteral("Оформление"));
    EXPECT_EQ(lines.app_spec.text("cnt"), QStringLiteral("505"));
}

// "Удалить" on a shown row stands for every line of its product and colour.
TEST_F(RequestLines, DeleteRow) {
    struct Case {
        const char* name;
        int request;
        QString product;
        int otherLineState;  // another line of the same product and colour; -1 none
        const char* refusal;
        bool answer;
    };
    // In the second case the shown 610 row is still drawn up, so onDelete's first check passes,
    // and the 650 line in state 1 is caught by in_work. The last two cases reach the question and
    // differ only in the answer.
    const Case cases[] = {
        {"row in production", 3, "Кронштейн КР-250", -1, "Невозможно удалить принятую в работу строку спецификации!", false},
        {"another line of the group reserved", kRequest, "Полка стеллажная ПС-800", 1,
         "Невозможно удалить принятую в работу строку спецификации!", false},
        {"answered No", kRequest, "Полка стеллажная ПС-800", 0, nullptr, false},
        {"answered Yes", kRequest, "Полка стеллажная ПС-800", 0, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from mnf_app.app_spec where price=650");
        if (c.otherLineState >= 0) addLine(c.request, kShelf, kBlue, "650", c.otherLineState);
        openLines(c.request);
        ASSERT_TRUE(lines.app_spec.locate("ii_s_caption", c.product));
        if (c.request == kRequest) {
            ASSERT_TRUE(lines.app_spec.locate("price", "610.0000"));
        }
        const int before = count("mnf_app.app_spec");
        if (c.refusal) ui.expectError(QString::fromUtf8(c.refusal));
        else ui.expectQuestion("Удалить строку?", "Удаление", Icon::Question, c.answer);
        clearSent();
        ASSERT_TRUE(run([&] { lines.onDelete(); }));
        ui.verify();
        if (c.answer) {
            EXPECT_EQ(sent().filter("delete"),
                      QStringList{"delete from  mnf_app.app_spec where id_ii=15 and id_ral=8 and id_app_doc=4"});
            EXPECT_EQ(count("mnf_app.app_spec"), before - 2) << "both prices of the shelf in blue";
            EXPECT_EQ(count("mnf_app.app_spec_ship where id_app_doc=4 and id_ii=15"), 0);
            // Of the four rows (blanks, shelf at 610, shelf at 650 and upright), the two shelf
            // rows go.
            EXPECT_EQ(lines.app_spec.recordCount(), 2);
        } else {
            EXPECT_TRUE(sent().filter("delete").isEmpty());
            EXPECT_EQ(count("mnf_app.app_spec"), before);
        }
    }
}

// Walks the whole add path: onAdd shows the card, the card opens the catalogue in mode 44, and
// onEdit there picks the panel. The save then sends the lock and both inserts and closes the card.
TEST_F(RequestLines, NewLineChosenInTheCatalogueIsWrittenWithItsLedgerRow) {
    openLines();
    DataSet& items = dm.inventory_items;
    const QString catalogueText = items.sql();
    ui.onShow<TForm44>([&](TForm44& c) {
        EXPECT_EQ(c.Tag, 1);
        EXPECT_EQ(c.groupCaption, QStringLiteral("Заявка в производство № 4"));
        EXPECT_TRUE(c.productName.isEmpty() && c.quantity.isEmpty() && c.price.isEmpty() && c.unitLabel.isEmpty());
        EXPECT_EQ(c.ralChoice, 0);
        EXPECT_TRUE(c.ral.active());
        EXPECT_EQ(c.ral.recordCount(), 5) << "the five paints, not item 0";
        EXPECT_TRUE(dm.msm.active());
        ui.onShow<TForm3>([&](TForm3& catalogue) {
            EXPECT_EQ(catalogue.Tag, 44);
            EXPECT_FALSE(catalogue.addVisible || catalogue.deleteVisible);
            EXPECT_EQ(catalogue.editCaption, QStringLiteral("Выбрать"));
            EXPECT_FALSE(catalogue.techProcessesAvailable());
            EXPECT_EQ(items.sql(),
                      "select ii.*, (CASE ii.ral WHEN true THEN 'Да' END) as s_ral, it.s_caption as s_type, n.s_caption as "
                      "s_nom, s_identification, (select count(pt.id) from  mnf_proc_tech.proc_tech pt where "
                      "pt.id_inventory_items = ii.id) as tp_cnt,pt2.id_gds, ii2.marka as s_caption_gds from "
                      "cmn_inventory_items.inventory_items ii left join cmn_inventory_items.ii_type it on ii.id_type = "
                      "it.id left join cmn_inventory_items.nomenclature n on ii.id_nom = n.id left join  cmn_msm.msm m on "
                      "m.id = ii.id_msm left join mnf_proc_tech.proc_tech pt2 on ii.id=pt2.id_inventory_items left join "
                      "cmn_inventory_items.inventory_items ii2 on ii2.id=pt2.id_gds where ii.id_type <> 0 and ii.id <> 0 "
                      "order by ii.marka");
            // The catalogue offers only items whose tp_cnt, the count of their tech processes, is
            // above zero.
            EXPECT_EQ(items.filter(), QStringLiteral("tp_cnt>0"));
            EXPECT_TRUE(items.filtered());
            EXPECT_EQ(items.recordCount(), 9) << "blanks and products that have a tech process";
            ASSERT_TRUE(items.locate("marka", "Панель перфорированная ПП-600"));
            EXPECT_TRUE(run([&] { catalogue.onEdit(); }));
        });
        EXPECT_TRUE(run([&] { c.onChooseProduct(); }));
        // The catalogue is itself again.
        TForm3& catalogue = forms.get<TForm3>();
        // Once the choice is made, the catalogue's mode, buttons, query and filter are back as
        // they were.
        EXPECT_EQ(catalogue.Tag, 0);
        EXPECT_TRUE(catalogue.addVisible && catalogue.deleteVisible);
        EXPECT_EQ(catalogue.editCaption, QStringLiteral("Изменить"));
        EXPECT_EQ(items.sql(), catalogueText);
        EXPECT_FALSE(items.active());
        EXPECT_FALSE(items.filtered());
        EXPECT_EQ(c.productName, QStringLiteral("Панель перфорированная ПП-600"));
        EXPECT_EQ(c.productId, kPanel);
        EXPECT_EQ(c.unitLabel, QStringLiteral("шт"));
        EXPECT_EQ(c.painted, 1);
        EXPECT_EQ(c.materialId, 14);
        // The stored cost without VAT, 271.65, times 1.2 gives 325.98, shown with a decimal comma.
        EXPECT_EQ(c.costWithVat(), QStringLiteral("325,98"));
        // The spaces are trimmed before writing, so cnt is 12 in both inserts.
        c.quantity = " 12 ";
        c.ralChoice = kRed;
        // This is above 325,98, so no question is asked; the comma becomes a point in the insert.
        c.price = "400,5";
        clearSent();
        EXPECT_TRUE(run([&] { c.onSave(); }));
        EXPECT_TRUE(c.takeCloseRequest());
    });
    ASSERT_TRUE(run([&] { lines.onAdd(); }));
    // The lock comes first, then the line with kRed, material 14 and the cost without VAT, then
    // its ledger row with the same quantity.
    EXPECT_EQ(sent(), (QStringList{
                          "select id from mnf_app.app_doc where id=4 for update",
                          "INSERT INTO mnf_app.app_spec(id_ii, cnt, id_app_doc, id_ral, id_gds, price, cost_price, "
                          "master_id)VALUES(18, 12, 4, 9,14, 400.5, 271.6500,0)",
                          "INSERT INTO mnf_app.app_spec_ship(id_ii, id_app_doc, id_ral, cnt)VALUES(18, 4, 9, 12)",
                      }));
    EXPECT_EQ(lines.app_spec.recordCount(), 4) << "the lines were read again";
    // After the card closes, none of the units table, the colour list or the cost query is left
    // open.
    EXPECT_FALSE(dm.msm.active() || card.ral.active() || card.cost_price.active());
    // The new line reads back in state 0, with master_id 0 and the typed quantity.
    EXPECT_EQ(scalar("select state || '/' || master_id || '/' || cnt from mnf_app.app_spec where id_ii=18 and id_app_doc=4"),
              QStringLiteral("0/0/12"));
}

// Each refusal writes nothing, keeps the card open and sends the focus to the box to fix.
TEST_F(RequestLines, SaveRefusals) {
    // The text shown when a box that takes a number holds something else.
    const QString numberMessage = QStringLiteral("В поле \"%1\" должно быть число, а введено \"%2\".");
    struct Case {
        const char* name;
        int product;
        QString quantity, price;
        int colour;
        QString message;  // empty: nothing said
        TForm44::Box focus;
        bool asked = false;
    };
    const Case cases[] = {
        {"no product", 0, "5", "700", kRed, kAllFieldsRequired, TForm44::Box::Product},
        {"blank quantity", kPanel, "  ", "700", kRed, kAllFieldsRequired, TForm44::Box::Quantity},
        {"no price", kPanel, "5", "", kRed, kAllFieldsRequired, TForm44::Box::Price},
        {"a lone comma", kPanel, ",", "700", kRed, numberMessage.arg("Количество", ","), TForm44::Box::Quantity},
        {"two separators", kPanel, "5", "1,2,3", kRed, numberMessage.arg("Цена", "1,2,3"), TForm44::Box::Price},
        {"letters pasted in", kPanel, "5шт", "700", kRed, numberMessage.arg("Количество", "5шт"), TForm44::Box::Quantity},
        {"same product and colour", kShelf, "5", "700", kBlue, kDuplicateLine, TForm44::Box::Product},
        {"painted without colour", kPanel, "5", "700", 0, "Необходимо указать RAL!", TForm44::Box::Ral},
        {"price 0", kPanel, "5", "0", kRed, "", TForm44::Box::Price},
        {"quantity 0", kPanel, "0", "700", kRed, "", TForm44::Box::Quantity},
        {"below cost, not accepted", kPanel, "5", "325,97", kRed, "", TForm44::Box::Price, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Product 0 stands for no product: the card is only reset and its product box stays empty.
        if (c.product) prepare(card, kRequest, c.product);
        else card.prepareNew(kRequest);
        card.quantity = c.quantity;
        card.price = c.price;
        card.ralChoice = c.colour;
        if (!c.message.isEmpty()) ui.expectError(c.message);
        if (c.asked) ui.expectQuestion("Цена НИЖЕ себестоимости! Принять цену?", "Внимание", Icon::Warning, false);
        clearSent();
        ASSERT_TRUE(run([&] { card.onSave(); }));
        ui.verify();
        // Nothing is sent, so every refusal here comes before the lock on the request.
        EXPECT_TRUE(sent().isEmpty()) << sent().join('\n').toStdString();
        EXPECT_FALSE(card.takeCloseRequest());
        EXPECT_EQ(card.focus, c.focus);
    }
    // Request 4 still holds only its three demo lines.
    EXPECT_EQ(count("mnf_app.app_spec where id_app_doc=4"), 3);
}

// The shelf costs 402 without VAT, 482.40 with it.
TEST_F(RequestLines, PriceAgainstCostWithVat) {
    struct Case {
        QString price;
        bool asked;
        const char* stored;
    };
    // 482,4 equals the cost with VAT and passes without a question; 482.39 is one kopeck below, so
    // the question is asked and answered Yes, and the price is stored.
    for (const Case& c : {Case{"482,4", false, "482.4000"}, Case{"482.39", true, "482.3900"}}) {
        SCOPED_TRACE(c.price.toStdString());
        // Removes the shelf lines so that the saved line is the only one read back.
        exec("delete from mnf_app.app_spec where id_app_doc=4 and id_ii=15");
        prepare(card, kRequest, kShelf);
        EXPECT_EQ(card.costWithVat(), QStringLiteral("482,4"));
        card.quantity = "3";
        card.price = c.price;
        card.ralChoice = kWhite;
        if (c.asked) ui.expectQuestion("Цена НИЖЕ себестоимости! Принять цену?", "Внимание", Icon::Warning, true);
        ASSERT_TRUE(run([&] { card.onSave(); }));
        ui.verify();
        EXPECT_TRUE(card.takeCloseRequest());
        // In both cases the price is stored beside the cost without VAT, 402.
        EXPECT_EQ(scalar("select price || '/' || cost_price from mnf_app.app_spec where id_app_doc=4 and id_ii=15"),
                  QString::fromUtf8(c.stored) + "/402.0000");
    }
}

// An unpainted product is written with colour 0 whatever the drop-down shows, and is unique in
// colour 0.
TEST_F(RequestLines, UnpaintedProductTakesColourZero) {
    exec("delete from mnf_app.app_spec where id=8");
    prepare(card, kRequest, kUnpaintedUpright);
    card.quantity = "7";
    card.price = "330";
    // A grey colour is chosen, but the insert below carries colour 0.
    card.ralChoice = kGrey;
    ASSERT_TRUE(run([&] { card.onSave(); }));
    EXPECT_EQ(inserts(), (QStringList{"INSERT INTO mnf_app.app_spec(id_ii, cnt, id_app_doc, id_ral, id_gds, price, "
                                      "cost_price, master_id)VALUES(19, 7, 4, 0,12, 330, 213.3000,0)",
                                      "INSERT INTO mnf_app.app_spec_ship(id_ii, id_app_doc, id_ral, cnt)VALUES(19, 4, 0, 7)"}));
    // Takes the close request the first save left, before the card is prepared again.
    card.takeCloseRequest();
    // A second time, with another colour shown: the same line again, refused.
    prepare(card, kRequest, kUnpaintedUpright);
    card.quantity = "2";
    card.price = "330";
    // A white colour this time, yet the duplicate count also runs with colour 0 and finds the
    // first line.
    card.ralChoice = kWhite;
    ui.expectError(kDuplicateLine);
    clearSent();
    ASSERT_TRUE(run([&] { card.onSave(); }));
    EXPECT_TRUE(inserts().isEmpty());
    EXPECT_EQ(count("mnf_app.app_spec where id_app_doc=4 and id_ii=19"), 1);
}

// The line and its ledger row land together: a refused ledger row takes the line back.
TEST_F(RequestLines, LineAndLedgerRowLandTogether) {
    exec("delete from mnf_app.app_spec where id=7");
    exec("insert into mnf_app.app_spec_ship(id_app_doc, id_ii, id_ral, cnt) values (4, 15, 8, 1)");
    prepare(card, kRequest, kShelf);
    card.quantity = "4";
    card.price = "700";
    card.ralChoice = kBlue;
    ui.expectMessageContaining("app_spec_ship_once", "Ошибка", Icon::Error);
    EXPECT_FALSE(run([&] { card.onSave(); }));
    EXPECT_FALSE(card.takeCloseRequest());
    // The line inserted just before the ledger row was taken back with it.
    EXPECT_EQ(count("mnf_app.app_spec where id_app_doc=4 and id_ii=15"), 0);
    // The planted ledger row keeps its quantity of 1.
    EXPECT_EQ(scalar("select cnt from mnf_app.app_spec_ship where id_app_doc=4 and id_ii=15"), QStringLiteral("1.0000"));
}

// Two planners add the same product and colour to one request at the same time: the second waits
// for the first, counts again and is refused.
TEST_F(RequestLines, TwoWorkstationsAddTheSameLineOnce) {
    // A second workstation with its own forms and ui over the same database.
    Workstation ws2(db);
    TForm44& card2 = ws2.forms.get<TForm44>();
    exec("delete from mnf_app.app_spec where id=7");
    for (TForm44* c : {&card, &card2}) {
        prepare(*c, kRequest, kShelf);
        c->quantity = "4";
        c->price = "700";
        c->ralChoice = kWhite;
    }
    ws2.ui.expectError(kDuplicateLine);
    bool secondSaved = true;
    // interleave runs the second save while the first holds the request lock; going by the
    // assertion message, a false result means the second save did not wait.
    EXPECT_TRUE(interleave([&] { EXPECT_TRUE(run([&] { card.onSave(); })); },
                           [&] { secondSaved = ws2.forms.run([&] { card2.onSave(); }) && card2.takeCloseRequest(); }))
        << "the second save did not wait for the first";
    // Recounting after the lock, the second save found the first one's line and was refused.
    EXPECT_FALSE(secondSaved);
    // One line and one ledger row remain, both from the first save.
    EXPECT_EQ(count("mnf_app.app_spec where id_app_doc=4 and id_ii=15"), 1);
    EXPECT_EQ(count("mnf_app.app_spec_ship where id_app_doc=4 and id_ii=15"), 1);
}

}  // namespace
