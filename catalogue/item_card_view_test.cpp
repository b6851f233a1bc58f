// The item card's view: drop-downs keep "nothing chosen" apart from key 0, and the wheel steps the
// kind while it has the focus.
#include <QApplication>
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

}  // namespace
