// The request windows as a person meets them.
#include <QApplication>
#include <QHeaderView>
#include <QFormLayout>
#include <QLabel>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "requests/current_production_view.h"
#include "requests/request_card_view.h"
#include "requests/request_line_card_view.h"
#include "requests/request_lines_view.h"
#include "requests/request_list_view.h"
#include "test_db.h"

namespace {

// Fixture for showing the request views over the test database; its helpers show a view, check
// that card rows are labelled and check the window size.
class RequestViews : public DbTest {
protected:
    // Shows a view as the program does and lets it settle.
    static void show(FormView& view) {
        view.show();
        // Focus is tracked only inside the active window, so without this the hasFocus checks in
        // the tests could not pass.
        QApplication::setActiveWindow(&view);
        QApplication::processEvents();
    }
    // Every row of a card names its box.
    static void expectLabelledRows(QFormLayout* fields) {
        for (int r = 0; r < fields->rowCount(); ++r) {
            // A row with no label gives a null item, and the assertion then reports the row
            // number.
            QLayoutItem* item = fields->itemAt(r, QFormLayout::LabelRole);
            auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
            ASSERT_NE(label, nullptr) << "row " << r;
            // A label without a buddy leaves its box unnamed; the failure prints the label's text.
            EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
    }
    // Width and height are checked separately against 1280 and 800, and the failure names the
    // view.
    static void expectFits(QWidget& view) {
        EXPECT_LE(view.width(), 1280) << view.objectName().toStdString();
        EXPECT_LE(view.height(), 800) << view.objectName().toStdString();
    }
};

TEST_F(RequestViews, CardsOpenOnTheirFirstBoxAndNameEveryBox) {
    TForm43& header = forms.get<TForm43>();
    // The clock is pinned so that the new header's production date is known: prepareNew puts
    // 2031-04-01 into mnfDate.
    header.today = [] { return QDate(2031, 4, 1); };
    header.prepareNew();
    TForm43View headerView(header);
    show(headerView);
    expectFits(headerView);
    expectLabelledRows(headerView.fields);
    EXPECT_TRUE(headerView.contractor->button->hasFocus());
    EXPECT_EQ(headerView.mnfDate->date(), QDate(2031, 4, 1));

    TForm44& line = forms.get<TForm44>();
    line.prepareNew(4);
    TForm44View lineView(line);
    show(lineView);
    expectFits(lineView);
    expectLabelledRows(lineView.fields);
    EXPECT_TRUE(lineView.product->button->hasFocus());
    EXPECT_EQ(lineView.ral->count(), 5);
    EXPECT_EQ(lineView.ral->currentIndex(), -1) << "no colour chosen";
    // A refusal sends the focus to the box to fix.
    line.productName = QStringLiteral("Полка стеллажная ПС-800");
    lineView.load();
    QTest::keyClicks(lineView.quantity, "2.5");
    EXPECT_EQ(lineView.quantity->text(), QStringLiteral("2,5")) << "a typed point becomes a comma";
    ui.expectError(kAllFieldsRequired);
    lineView.saveButton->click();
    EXPECT_TRUE(lineView.price->hasFocus());
    lineView.hide();
    headerView.hide();
}

TEST_F(RequestViews, ListsFitAndLinesOfADrawnUpGroupArePainted) {
    dm.app_doc.open();
    TForm41View list(forms.get<TForm41>());
    show(list);
    expectFits(list);
    // The list shows only the top-level requests, those with id_app_doc=0.
    EXPECT_EQ(list.grid->model()->rowCount(), count("mnf_app.app_doc where id_app_doc=0"));

    TForm42& lines = forms.get<TForm42>();
    exec("update mnf_app.app_spec set state=1 where id=8");
    ASSERT_TRUE(dm.app_doc.locate("id", "4"));
    lines.takeRequest(dm.app_doc);
    lines.app_spec.setParam("id_app_doc", 4);
    lines.app_spec.open();
    // With add and delete turned off in the logic, both buttons must show as disabled.
    lines.addEnabled = lines.deleteEnabled = false;
    TForm42View linesView(lines);
    show(linesView);
    expectFits(linesView);
    EXPECT_EQ(linesView.number->text(), QStringLiteral("4"));
    EXPECT_FALSE(linesView.addButton->isEnabled() || linesView.deleteButton->isEnabled());
    QStringList painted;
    QAbstractItemModel* model = linesView.grid->model();
    // Each row becomes "name:red" or "name:-" from its first-column background, so one comparison
    // checks the names, their order and the painting.
    for (int r = 0; r < model->rowCount(); ++r)
        painted << model->index(r, 0).data().toString() + ':' +
                       (model->index(r, 0).data(Qt::BackgroundRole).value<QColor>() == QColor(255, 238, 238) ? "red" : "-");
    EXPECT_EQ(painted, (QStringList{"Заготовка кронштейна 250:red", "Полка стеллажная ПС-800:red",
                                    "Стойка стеллажа оцинкованная СТ-1800Ц:-"}));

    TForm46& current = forms.get<TForm46>();
    current.app_spec.open();
    TForm46View currentView(current);
    show(currentView);
    expectFits(currentView);
    currentView.hide();
    linesView.hide();
    list.hide();
}

// The list has no search box; Enter on a request opens its lines, a click on a column title sorts by it.
TEST_F(RequestViews, ListOpensTheLinesOfARowAndSortsByATitle) {
    TForm41& list = forms.get<TForm41>();
    dm.app_doc.open();
    TForm41View view(list);
    show(view);
    EXPECT_FALSE(view.searchBox->isVisible());
    ASSERT_TRUE(dm.app_doc.locate("id", "3"));
    // This expects TForm42 to open on request 3; ui.verify() fails if it never opened.
    ui.onShow<TForm42>([](TForm42& opened) { EXPECT_EQ(opened.requestId, 3); });
    QTest::keyClick(view.grid, Qt::Key_Return);
    ui.verify();
    // After two clicks on the first title the top row holds the largest number, so the second
    // click sorts in descending order.
    emit view.grid->horizontalHeader()->sectionClicked(0);  // "№ заявки"
    emit view.grid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(view.grid->model()->index(0, 0).data().toString(), scalar("select max(id) from mnf_app.app_doc where id_app_doc=0"));
    view.hide();
    dm.app_doc.close();
}

}  // namespace
