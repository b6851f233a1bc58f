// The windows as a person meets them: each fits the screen, every box is named by its label, a
// card opens with the focus in its first box, and the views show their window's state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <functional>
#include <memory>

#include "data/datamodule.h"
#include "shipping/finished_receipt_card_view.h"
#include "shipping/finished_receipt_view.h"
#include "shipping/finished_receipts_view.h"
#include "shipping/finished_store_view.h"
#include "shipping/movement_log_view.h"
#include "shipping/ready_lines_view.h"
#include "shipping/shipment_card_view.h"
#include "shipping/shipment_lines_view.h"
#include "shipping/shipment_list_view.h"
#include "shipping/shipment_quantity_view.h"
#include "shipping/transfer_view.h"
#include "test_db.h"

namespace {

// Each helper puts a window on a demo record before its view is built; a failed locate ASSERT ends
// only the helper, not the test.
class ShippingViews : public DbTest {
protected:
    // The demo's open windows: the received order 3, the shipped document 1.
    void openOrder(const QString& id) {
        TForm51& orders = forms.get<TForm51>();
        orders.stock_in.open();
        ASSERT_TRUE(orders.stock_in.locate(QStringLiteral("id"), id));
        forms.get<TForm53>().prepare(orders.stock_in);
    }
    void openShipment(const QString& id, int mode) {
        TForm67& list = forms.get<TForm67>();
        // The mode goes into the list's Tag; later, 50 shows the ship command and 32 hides it.
        list.Tag = mode;
        list.stock_out.open();
        ASSERT_TRUE(list.stock_out.locate(QStringLiteral("id"), id));
        TForm69& lines = forms.get<TForm69>();
        lines.prepare(list.stock_out);
        // The lines query is opened here with the shipment id the window took from the list.
        lines.app_spec.setParam(QStringLiteral("id_stock_out"), lines.shipmentId);
        lines.app_spec.open();
    }
};

TEST_F(ShippingViews, FitLabelsAndFirstFocus) {
    struct Window {
        const char* name;
        std::function<void()> prepare;
        std::function<FormView*()> make;
        std::function<QWidget*(FormView*)> first;  // where the focus starts; nullptr: not checked
    };
    TForm50& store = forms.get<TForm50>();
    const std::vector<Window> windows = {
        {"TForm50", [&] { store.stock.open(); }, [&] { return new TForm50View(store); }, nullptr},
        {"TForm51", [&] { forms.get<TForm51>().stock_in.open(); }, [&] { return new TForm51View(forms.get<TForm51>()); },
         nullptr},
        {"TForm54", [] {}, [&] { return new TForm54View(forms.get<TForm54>()); },
         [](FormView* v) { return static_cast<TForm54View*>(v)->dateBox; }},
        {"TForm53", [&] { openOrder(QStringLiteral("3")); }, [&] { return new TForm53View(forms.get<TForm53>()); },
         [](FormView* v) { return static_cast<TForm53View*>(v)->linesGrid; }},
        {"TForm67", [] {}, [&] { return new TForm67View(forms.get<TForm67>()); }, nullptr},
        {"TForm68", [&] { forms.get<TForm68>().prepareNew(); }, [&] { return new TForm68View(forms.get<TForm68>()); },
         [](FormView* v) { return static_cast<TForm68View*>(v)->chooseContractor; }},
        {"TForm69", [&] { openShipment(QStringLiteral("1"), 50); }, [&] { return new TForm69View(forms.get<TForm69>()); },
         nullptr},
        {"TForm70", [&] { forms.get<TForm70>().app_spec.open(); }, [&] { return new TForm70View(forms.get<TForm70>()); },
         nullptr},
        {"TForm71", [&] { forms.get<TForm71>().prepare(QStringLiteral("1"), QStringLiteral("20"), 20, 19, 0); },
         [&] { return new TForm71View(forms.get<TForm71>()); },
         [](FormView* v) { return static_cast<TForm71View*>(v)->quantityBox; }},
        {"TForm73",
         [&] {
             // The transfer window is prepared in mode 50 from the store's list, on whatever row
             // is current after opening.
             store.stock.open();
             forms.get<TForm73>().prepare(50, store.stock);
         },
         [&] { return new TForm73View(forms.get<TForm73>()); },
         [](FormView* v) { return static_cast<TForm73View*>(v)->targetBox; }},
        {"TForm74", [&] { forms.get<TForm74>().stock.open(); }, [&] { return new TForm74View(forms.get<TForm74>()); },
         nullptr},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        w.prepare();
        // Each window is prepared, built, shown and made active, then checked against 1280×800,
        // its caption, its label buddies and where the focus starts.
        std::unique_ptr<FormView> view(w.make());
        view->logic.onShow();
        view->show();
        // Activating the view and processing events lets the show event's focus request land
        // before focusWidget is read.
        QApplication::setActiveWindow(view.get());
        QApplication::processEvents();
        EXPECT_LE(view->width(), 1280);
        EXPECT_LE(view->height(), 800);
        EXPECT_EQ(view->windowTitle(), view->logic.Caption);
        QStringList unnamed;
        QList<QWidget*> boxes;
        // Line edits whose parent is a combo box or date edit belong to those controls, which are
        // checked themselves.
        for (QLineEdit* e : view->findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QDateEdit*>(e->parentWidget())) boxes << e;
        for (QComboBox* c : view->findChildren<QComboBox*>()) boxes << c;
        for (QDateEdit* d : view->findChildren<QDateEdit*>()) boxes << d;
        for (QWidget* box : boxes) {
            bool named = false;
            // A box counts as named only if some label in the view has it as its buddy.
            for (QLabel* label : view->findChildren<QLabel*>()) named = named || label->buddy() == box;
            if (!named) unnamed << QString::fromLatin1(box->metaObject()->className());
        }
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char(' ')).toStdString();
        if (w.first) {
            EXPECT_EQ(QApplication::focusWidget(), w.first(view.get()));
        }
        view->hide();
        // The view is hidden and the window closed before the next entry, which may reuse the same
        // forms.
        view->logic.onClosed();
    }
}

// An order with lines shows them without "Принять" and "Сохранить"; the storekeeper's document
// window shows "Отгрузить", disabled once the document is shipped.
TEST_F(ShippingViews, CommandsFollowTheWindowState) {
    openOrder(QStringLiteral("3"));
    TForm53& receipt = forms.get<TForm53>();
    receipt.onShow();
    TForm53View receiptView(receipt);
    receiptView.load();
    // Order 3 has three lines, so the card opens on the lines grid with accept and save hidden.
    EXPECT_TRUE(receiptView.acceptButton->isHidden());
    EXPECT_TRUE(receiptView.saveButton->isHidden());
    EXPECT_EQ(receiptView.sourceBox->text(), QStringLiteral("Участок сборки и упаковки"));
    EXPECT_EQ(receiptView.grids->currentWidget(), receiptView.linesGrid);
    EXPECT_EQ(receipt.spec_in.recordCount(), 3);

    openShipment(QStringLiteral("1"), 50);
    TForm69& lines = forms.get<TForm69>();
    lines.onShow();
    TForm69View linesView(lines);
    linesView.load();
    // Document 1 is shipped: in mode 50 the ship command is shown, but ship, add and delete are
    // all disabled.
    EXPECT_FALSE(linesView.shipButton->isHidden());
    EXPECT_FALSE(linesView.shipButton->isEnabled() || linesView.addButton->isEnabled() || linesView.deleteButton->isEnabled());
    EXPECT_EQ(linesView.contractorBox->text(), QStringLiteral("ООО «СтройМаркет»"));
    // In mode 32 with shipment state 0, reloading hides ship and enables add and delete.
    forms.get<TForm67>().Tag = 32;
    lines.enableCommands();
    lines.shipmentState = 0;
    lines.onShow();
    linesView.load();
    EXPECT_TRUE(linesView.shipButton->isHidden());
    EXPECT_TRUE(linesView.addButton->isEnabled() && linesView.deleteButton->isEnabled());
}

// The movement log paints incoming rows light green and outgoing ones light red; the warehouse
// choice is usable only while "Все" is not ticked.
TEST_F(ShippingViews, MovementLogRows) {
    TForm74& log = forms.get<TForm74>();
    ui.onShow<TForm74>([&](TForm74& w) {
        TForm74View view(w);
        view.load();
        EXPECT_TRUE(view.allBox->isChecked());
        EXPECT_FALSE(view.warehouseBox->isEnabled());
        DataSetModel* model = view.grid->dataModel();
        int incoming = 0, outgoing = 0;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QColor c = model->data(model->index(r, 0), Qt::BackgroundRole).value<QColor>();
            const bool in = model->cell(r, QStringLiteral("yesno")) == QStringLiteral("Приход");
            // Incoming rows must be light green (238, 255, 238) and all others light red (255,
            // 238, 238).
            EXPECT_EQ(c, in ? QColor(238, 255, 238) : QColor(255, 238, 238));
            (in ? incoming : outgoing)++;
        }
        // Both kinds must occur, so that each colour is actually checked.
        EXPECT_GT(incoming, 0);
        EXPECT_GT(outgoing, 0);
        // Clicking unticks "Все", which must enable the warehouse choice.
        view.allBox->click();
        EXPECT_TRUE(view.warehouseBox->isEnabled());
    });
    log.showFromMenu();
}

}  // namespace
