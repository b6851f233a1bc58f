#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "data/datamodule.h"
#include "stock/demand_view.h"
#include "stock/issue_view.h"
#include "stock/launch_view.h"
#include "stock/purchase_line_picker_view.h"
#include "stock/raw_store_view.h"
#include "stock/receipt_line_card_view.h"
#include "stock/receipt_lines_view.h"
#include "stock/receipt_order_card_view.h"
#include "stock/receipt_orders_view.h"
#include "stock/reserve_view.h"
#include "test_db.h"

namespace {

class StockViews : public DbTest {
protected:
    // Every text box of the view is named by a label (its own or its chooser's).
    static QStringList unnamedBoxes(QWidget& view) {
        QStringList unnamed;
        const QList<QLabel*> labels = view.findChildren<QLabel*>();
        for (QLineEdit* box : view.findChildren<QLineEdit*>()) {
            if (qobject_cast<QComboBox*>(box->parentWidget()) || qobject_cast<QDateEdit*>(box->parentWidget())) continue;
            bool named = false;
            for (QLabel* label : labels) named = named || label->buddy() == box || label->buddy() == box->parentWidget();
            if (!named) unnamed << box->objectName();
        }
        return unnamed;
    }
    static void showActive(QWidget& view) {
        view.show();
        QApplication::setActiveWindow(&view);
        QApplication::processEvents();
    }
};

// Every window of the store fits the screen, with its lists over the demo rows.
TEST_F(StockViews, WindowsFitTheScreen) {
    ui.onShow<TForm48>();
    dm.stock.open();
    dm.stock_in.open();
    dm.spec_out.open();
    TForm38& lines = forms.get<TForm38>();
    lines.spec_in.setParam(QStringLiteral("id_stock_in"), qint64(1));
    lines.spec_in.open();
    forms.get<TForm65>().purchase_spec.open();
    forms.get<TForm59>().gds_needed.open();
    std::vector<std::unique_ptr<QDialog>> views;
    views.emplace_back(new TForm36View(forms.get<TForm36>()));
    views.emplace_back(new TForm37View(forms.get<TForm37>()));
    views.emplace_back(new TForm38View(lines));
    views.emplace_back(new TForm47View(forms.get<TForm47>()));
    views.emplace_back(new TForm59View(forms.get<TForm59>()));
    views.emplace_back(new TForm65View(forms.get<TForm65>()));
    forms.get<TForm48>().showForProduction(19, 0, nullptr);  // the scripted person closes it at once
    // The reserve gave the shared lines back as it found them; the view is shown over product 19's.
    dm.app_spec.setParam(QStringLiteral("ii_id1"), qint64(19));
    dm.app_spec.setParam(QStringLiteral("ii_id2"), qint64(19));
    dm.app_spec.open();
    views.emplace_back(new TForm48View(forms.get<TForm48>()));
    for (auto& v : views) {
        v->show();
        QApplication::processEvents();
        EXPECT_LE(v->width(), 1280) << v->objectName().toStdString();
        EXPECT_LE(v->height(), 800) << v->objectName().toStdString();
        EXPECT_TRUE(unnamedBoxes(*v).isEmpty()) << v->objectName().toStdString();
    }
}

// The order card opens in its date, refuses letters in the document number and, after a refusal,
// puts the focus on the box to fix.
TEST_F(StockViews, OrderCard) {
    TForm39& card = forms.get<TForm39>();
    card.prepareNew();
    card.department.open();
    TForm39View view(card);
    showActive(view);
    EXPECT_TRUE(view.date->hasFocus());
    EXPECT_TRUE(unnamedBoxes(view).isEmpty());
    QTest::keyClicks(view.document, QStringLiteral("12a,3"));
    EXPECT_EQ(view.document->text(), QStringLiteral("123"));
    ui.expectError(kAllFieldsRequired);
    view.saveButton->click();
    EXPECT_TRUE(view.supplier->button->hasFocus());
    card.supplier = QStringLiteral("ООО «ТрубПрофиль»");
    card.supplierId = 8;
    view.load();
    ui.expectError(kAllFieldsRequired);
    view.saveButton->click();
    EXPECT_TRUE(view.storeBox->hasFocus());
}

// The line card opens on its item chooser; quantity and price take numbers only.
TEST_F(StockViews, LineCard) {
    TForm40& card = forms.get<TForm40>();
    card.prepareNew(1);
    TForm40View view(card);
    showActive(view);
    EXPECT_TRUE(view.item->button->hasFocus());
    EXPECT_TRUE(unnamedBoxes(view).isEmpty());
    QTest::keyClicks(view.quantity, QStringLiteral("1x2,5"));
    QTest::keyClicks(view.price, QStringLiteral("-8.5x"));
    EXPECT_EQ(view.quantity->text(), QStringLiteral("12,5"));
    EXPECT_EQ(view.price->text(), QStringLiteral("8.5"));
    ui.expectError(kAllFieldsRequired);
    view.saveButton->click();
    EXPECT_TRUE(view.item->button->hasFocus());
}

// The issue window opens in its quantity (mode 0) or, when the quantity is the excess and cannot
// be changed (mode 48), in its store; a typed point becomes a comma; a missing paint store is
// where the focus goes after the refusal.
TEST_F(StockViews, IssueWindow) {
    dm.app_spec.setParam(QStringLiteral("ii_id1"), qint64(16));
    dm.app_spec.setParam(QStringLiteral("ii_id2"), qint64(16));
    dm.app_spec.open();
    ASSERT_FALSE(dm.app_spec.isEmpty());
    TForm72& issue = forms.get<TForm72>();
    issue.prepare({.mode = 0, .lines = &dm.app_spec, .request = 4, .material = 12, .paint = 7, .quantity = QStringLiteral("10")});
    TForm72View view(issue);
    issue.visible = true;
    showActive(view);
    EXPECT_TRUE(view.quantity->hasFocus());
    EXPECT_TRUE(unnamedBoxes(view).isEmpty());
    EXPECT_LE(view.width(), 1280);
    view.quantity->clear();
    QTest::keyClicks(view.quantity, QStringLiteral("2.5"));
    EXPECT_EQ(view.quantity->text(), QStringLiteral("2,5"));
    view.storeBox->setCurrentIndex(0);
    ui.expectError(kAllFieldsRequired);
    view.saveButton->click();
    EXPECT_TRUE(view.paintBox->hasFocus());
    view.hide();
    issue.visible = false;

    issue.Tag = 48;
    issue.quantityEnabled = false;
    TForm72View excess(issue);
    showActive(excess);
    EXPECT_FALSE(excess.quantity->isEnabled());
    EXPECT_TRUE(excess.storeBox->hasFocus());
}

}  // namespace
