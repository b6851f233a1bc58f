// The purchasing windows as a person meets them.
#include <QApplication>
#include <QHeaderView>
#include <QFormLayout>
#include <QLabel>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "purchasing/purchase_card_view.h"
#include "purchasing/purchase_line_card_view.h"
#include "purchasing/purchase_lines_view.h"
#include "purchasing/purchase_list_view.h"
#include "purchasing/purchase_value_card_view.h"
#include "refdata/contractor_list.h"
#include "test_db.h"

namespace {

// Fixture holding the request list and the lines window from the shared registry, so helpers and
// tests act on the same form objects.
class PurchaseViews : public DbTest {
protected:
    TForm60& list = forms.get<TForm60>();
    TForm62& lines = forms.get<TForm62>();

    // Activating the window and processing events before checking lets focus and layout settle.
    static void show(FormView& view) {
        view.show();
        QApplication::setActiveWindow(&view);
        QApplication::processEvents();
    }
    // Every card must fit a 1280x800 screen, and every row of its field layout must have a QLabel
    // with a buddy set, so the caption names its box.
    static void expectCard(CardView& view) {
        EXPECT_LE(view.width(), 1280);
        EXPECT_LE(view.height(), 800);
        for (int r = 0; r < view.fields->rowCount(); ++r) {
            QLayoutItem* item = view.fields->itemAt(r, QFormLayout::LabelRole);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            // ASSERT stops this check at the first row without a label, since the buddy check
            // below would dereference null.
            ASSERT_NE(label, nullptr) << "row " << r;
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
    // Makes the request with this id current in the list, hands it to the lines window, and opens
    // its lines filtered by the same id.
    void openLines(int request) {
        list.purchase_doc.open();
        ASSERT_TRUE(list.purchase_doc.locate("id", QString::number(request)));
        lines.takeRequest(list.purchase_doc);
        lines.purchase_spec.setParam("id_purchase_doc", request);
        lines.purchase_spec.open();
    }
};

TEST_F(PurchaseViews, CardsOpenOnTheirFirstBoxAndNameEveryBox) {
    TForm61& request = forms.get<TForm61>();
    // Today is fixed at 2031-02-02 so the default delivery date checked below is predictable: the
    // next day, 2031-02-03.
    request.today = [] { return QDate(2031, 2, 2); };
    request.prepareNew();
    TForm61View requestView(request);
    show(requestView);
    expectCard(requestView);
    EXPECT_TRUE(requestView.person->button->hasFocus());
    EXPECT_EQ(requestView.delivery->date(), QDate(2031, 2, 3));

    TForm63& line = forms.get<TForm63>();
    line.prepareNew(3);
    TForm63View lineView(line);
    show(lineView);
    expectCard(lineView);
    EXPECT_TRUE(lineView.material->button->hasFocus());
    line.materialName = QStringLiteral("Плёнка стрейч 500 мм");
    line.materialId = 5;
    lineView.load();
    // Typing "12.5" must show "12,5": the quantity box shows the dot as a decimal comma.
    QTest::keyClicks(lineView.quantity, "12.5");
    EXPECT_EQ(lineView.quantity->text(), QStringLiteral("12,5"));
    // Quantity and material are given but the price is empty, so saving reports that all fields
    // are required and focus moves to the price box.
    ui.expectError(kAllFieldsRequired);
    lineView.saveButton->click();
    EXPECT_TRUE(lineView.price->hasFocus()) << "the box to fix";

    openLines(3);
    ASSERT_TRUE(lines.purchase_spec.locate("id", "4"));
    TForm66& value = forms.get<TForm66>();
    value.prepare(0, lines.purchase_spec);
    TForm66View valueView(value);
    show(valueView);
    expectCard(valueView);
    EXPECT_EQ(valueView.label->text(), QStringLiteral("Цена:"));
    EXPECT_EQ(valueView.value->text(), QStringLiteral("112"));
    EXPECT_TRUE(valueView.value->hasFocus());
    // The views are stack objects; hiding them before the test ends leaves no shown window behind.
    for (FormView* v : std::initializer_list<FormView*>{&valueView, &lineView, &requestView}) v->hide();
}

// "Выход" (like Escape and the frame) asks the window first: No keeps it open.
TEST_F(PurchaseViews, LinesWindowAsksBeforeClosing) {
    exec("update stk_purchase.purchase_spec set state=1 where id=4");
    openLines(3);
    TForm62View view(lines);
    show(view);
    EXPECT_LE(view.width(), 1280);
    EXPECT_TRUE(view.addButton->isDefault());
    const QString question = QStringLiteral("После закрытия окна редактирование спецификации будет невозможно. Закрыть окно?");
    // Answering No to the question keeps the window open; answering Yes after Escape closes it and
    // sets request 3 to state 1.
    ui.expectQuestion(question, "Запрос", Icon::Question, false);
    view.exitButton->click();
    EXPECT_TRUE(view.isVisible());
    ui.expectQuestion(question, "Запрос", Icon::Question, true);
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(scalar("select state from stk_purchase.purchase_doc where id=3"), QStringLiteral("1"));
}

// The "..." in the supplier cell opens the contractor list; a click elsewhere in the cell does not.
TEST_F(PurchaseViews, SupplierCellButton) {
    list.purchase_doc.open();
    TForm60View view(list);
    show(view);
    EXPECT_LE(view.width(), 1280);
    EXPECT_TRUE(view.addButton->isDefault());
    const QRect cell = view.grid->visualRect(view.grid->model()->index(0, 2));
    // A click 10 by 5 pixels inside the supplier cell, away from its button, must not open the
    // contractor list; onShow is set only after it, so an unexpected list would fail verify.
    QTest::mouseClick(view.grid->viewport(), Qt::LeftButton, {}, cell.topLeft() + QPoint(10, 5));
    ui.onShow<TForm34>([](TForm34& contractors) { EXPECT_EQ(contractors.Tag, 60); });
    // The click at the centre of the cell's button opens the contractor list with Tag 60, the
    // number of the list window that asked.
    QTest::mouseClick(view.grid->viewport(), Qt::LeftButton, {}, TextWithButtonDelegate::buttonRect(cell).center());
    ui.verify();
    view.hide();
}

// The list has no search box; Enter on a request opens its lines, a click on a column title sorts by it.
TEST_F(PurchaseViews, ListOpensTheLinesOfARowAndSortsByATitle) {
    list.purchase_doc.open();
    TForm60View view(list);
    show(view);
    EXPECT_FALSE(view.searchBox->isVisible());
    ASSERT_TRUE(list.purchase_doc.locate("id", "2"));
    ui.onShow<TForm62>([](TForm62& opened) { EXPECT_EQ(opened.requestId, 2); });
    QTest::keyClick(view.grid, Qt::Key_Return);
    ui.verify();
    // Column 6 is "Сумма"; after the click the rows are expected in the id order 2, 3, 1.
    emit view.grid->horizontalHeader()->sectionClicked(6);  // "Сумма"
    QStringList ids;
    for (int r = 0; r < view.grid->model()->rowCount(); ++r) ids << view.grid->model()->index(r, 0).data().toString();
    EXPECT_EQ(ids, (QStringList{"2", "3", "1"}));
    view.hide();
    list.purchase_doc.close();
}

}  // namespace
