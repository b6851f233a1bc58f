// The item card's view: drop-downs keep "nothing chosen" apart from key 0, the wheel steps the
// kind while it has the focus, and a number pasted below zero is refused in its box.
#include <QApplication>
#include <QLabel>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "catalogue/item_card_view.h"
#include "test_db.h"

namespace {

class ItemCardView : public DbTest {
protected:
    TForm7& card = forms.get<TForm7>();
    ItemCardView() { card.prepareNew(); }
    ~ItemCardView() override { card.onClosed(); }
};

TEST_F(ItemCardView, ChoicesSurviveTheWayThroughTheBoxes) {
    TForm7View view(card);
    struct Case {
        std::optional<qint64> kind, type, unit;
    };
    // Type 0 is raw material, a real choice; no kind is none, not key 0.
    const Case cases[] = {{std::nullopt, 0, 1}, {5, 2, 4}, {std::nullopt, std::nullopt, std::nullopt}, {99, 3, 99}};
    for (const Case& c : cases) {
        card.kind = c.kind;
        card.type = c.type;
        card.unit = c.unit;
        view.load();
        view.store();
        EXPECT_EQ(card.kind, c.kind == 99 ? std::nullopt : c.kind);
        EXPECT_EQ(card.type, c.type);
        EXPECT_EQ(card.unit, c.unit == 99 ? std::nullopt : c.unit) << "a key not in the list is no choice";
    }
}

TEST_F(ItemCardView, WheelOverTheCardStepsTheFocusedKind) {
    TForm7View view(card);
    card.kind = 1;  // "Металлопрокат листовой"
    view.show();
    view.activateWindow();
    QApplication::processEvents();
    auto* kind = view.findChild<KeyBox*>(QStringLiteral("kind"));
    ASSERT_TRUE(kind);
    auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &e);
        view.store();
    };
    kind->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(kind->hasFocus());
    const int before = kind->currentIndex();
    wheel(-120);
    EXPECT_EQ(kind->currentIndex(), before + 1);
    EXPECT_NE(card.kind, 1);
    wheel(120);
    EXPECT_EQ(card.kind, 1);

    // With the focus elsewhere the wheel leaves the kind alone, and the other drop-downs too.
    auto* type = view.findChild<KeyBox*>(QStringLiteral("type"));
    type->setFocus();
    QApplication::processEvents();
    const int typeBefore = type->currentIndex();
    wheel(-120);
    EXPECT_EQ(card.kind, 1);
    EXPECT_EQ(type->currentIndex(), typeBefore) << "only the kind follows the wheel";
}

// The number boxes drop the "-" key, but a paste keeps it: a consumption, size or weight below zero
// is refused with the focus in its box (the click left it on the button), and nothing is sent.
TEST_F(ItemCardView, ANumberPastedBelowZeroIsRefusedInItsBox) {
    for (const char* caption : {"Расх. МТР", "Длина (мм)", "Толщина (мм)", "Масса", "Расх. краски"}) {
        SCOPED_TRACE(caption);
        card.marka = QStringLiteral("Полка");
        card.type = 2;
        card.unit = 4;
        card.massa = card.width = card.thick = card.massa_kg = card.ral_cons = QStringLiteral("1");
        TForm7View view(card);
        view.show();
        QApplication::setActiveWindow(&view);
        QApplication::processEvents();
        QLineEdit* box = nullptr;
        for (const QLabel* label : view.findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8(caption)) box = qobject_cast<QLineEdit*>(label->buddy());
        ASSERT_NE(box, nullptr);
        box->clear();
        box->insert(QStringLiteral("-0,25"));
        view.saveButton->setFocus();
        clearSent();
        ui.expectError(QStringLiteral("Число в поле \"%1\" не может быть меньше нуля: \"-0,25\".").arg(QString::fromUtf8(caption)));
        view.saveButton->click();
        QApplication::processEvents();
        ui.verify();
        EXPECT_TRUE(view.isVisible()) << "a refused card stays open";
        EXPECT_EQ(sent(), QStringList());
        EXPECT_EQ(view.focusWidget(), box);
    }
    // Zero written with a minus is no number below zero.
    card.width = card.thick = card.massa_kg = card.ral_cons = QStringLiteral("1");
    card.massa = QStringLiteral("-0");
    EXPECT_TRUE(run([&] { card.onSave(); }));
    EXPECT_EQ(count(QStringLiteral("cmn_inventory_items.inventory_items where marka='Полка' and massa=0")), 1);
}

}  // namespace
