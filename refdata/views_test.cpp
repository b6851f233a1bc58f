// The views show the state of their window and hand the boxes back to it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>

#include "contractor_list_view.h"
#include "department_card_view.h"
#include "person_list_view.h"
#include "role_list_view.h"
#include "test_rows.h"

namespace {

class ViewsTest : public RefDataTest {};

// chooseRow shows the list in chooser mode and showFromMenu shows it normally. The same view is
// loaded on each show to capture both states.
TEST_F(ViewsTest, ListShowsItsCommandsAsChooserAndFromTheMenu) {
    TForm5& list = forms.get<TForm5>();
    struct Seen {
        QString edit;
        bool isDefault, add, remove;
    };
    std::vector<Seen> seen;
    TForm5View view(list);
    // Called by the show handler, so the view is loaded from the list's state at the moment it is
    // shown.
    const auto look = [&](TForm5&) {
        view.load();
        seen.push_back({view.editButton->text(), view.editButton->isDefault(), !view.addButton->isHidden(),
                        !view.deleteButton->isHidden()});
    };
    // One handler is registered before each show so that both shows get recorded.
    ui.onShow<TForm5>(look);
    // The callback accepts whatever row is chosen.
    list.chooseRow(43, [](const ChosenRow&) { return true; });
    ui.onShow<TForm5>(look);
    list.showFromMenu();
    // Exactly one record per show; more or fewer means a show was missed or repeated.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].edit, "Выбрать");
    EXPECT_TRUE(seen[0].isDefault);
    EXPECT_FALSE(seen[0].add || seen[0].remove);
    EXPECT_EQ(seen[1].edit, "Изменить");
    EXPECT_FALSE(seen[1].isDefault);
    EXPECT_TRUE(seen[1].add && seen[1].remove);
}

// Compares the read-only roles list with the editable one: only the first shows a search box, and
// the second allows adding but not deleting.
TEST_F(ViewsTest, OnlyTheReadOnlyRoleListHasASearchBox) {
    TForm32View roles(forms.get<TForm32>());
    TForm35View admin(forms.get<TForm35>());
    roles.load();
    admin.load();
    EXPECT_FALSE(roles.searchBox->isHidden());
    EXPECT_TRUE(admin.searchBox->isHidden());
    EXPECT_FALSE(admin.addButton->isHidden());
    EXPECT_TRUE(admin.deleteButton->isHidden()) << "roles are not deleted";
}

TEST_F(ViewsTest, TypingInTheSearchBoxFiltersTheList) {
    TForm34& list = forms.get<TForm34>();
    TForm34View view(list);
    list.list().open();
    view.searchBox->setFocus();
    // insert, unlike setText, emits textEdited. That signal hands the text to the list, whose
    // filter then leaves only the second contractor, the one whose name contains this substring.
    view.searchBox->insert("ютик");  // emits textEdited like typing does
    view.load();
    EXPECT_EQ(list.search, "ютик");
    EXPECT_EQ(list.list().recordCount(), 1);
    EXPECT_EQ(list.list().asInt("id"), lyutik);
}

// The card is prepared from the located row, so the view shows the store department's stored
// values.
TEST_F(ViewsTest, DepartmentCardShowsTheRowAndTheStoreBoxDrivesTheKind) {
    dm.department.open();
    ASSERT_TRUE(dm.department.locate("id", QString::number(rawStore)));
    TForm31& card = forms.get<TForm31>();
    card.prepareChange(dm.department);
    TForm31View view(card);
    view.load();
    EXPECT_EQ(view.name->text(), "Склад сырья");
    // The department has id_parent 0, which shows as the empty entry.
    EXPECT_EQ(view.parent->currentText(), "") << "no parent";
    EXPECT_TRUE(view.store_->isChecked());
    EXPECT_TRUE(view.kind->isEnabled());
    EXPECT_EQ(view.kind->currentText(), "Склад сырья");

    // Unchecking the store box clears and disables the kind; checking it again enables the kind
    // and selects "Склад ГП", not the kind it had before.
    view.store_->click();
    EXPECT_FALSE(view.kind->isEnabled());
    EXPECT_EQ(view.kind->currentIndex(), -1);
    view.store_->click();
    EXPECT_TRUE(view.kind->isEnabled());
    EXPECT_EQ(view.kind->currentText(), "Склад ГП");

    view.parent->setCurrentIndex(view.parent->findText("Цех покраски"));
    // The surrounding spaces are not in the UPDATE below, so the text is trimmed before it is
    // sent.
    view.description->setText(" Готовая продукция ");
    view.saveButton->click();
    // Checks the single statement that reached the database, type '0' with s_type 'Склад ГП',
    // after the store box was toggled off and on.
    EXPECT_EQ(sent(), QStringList{QString("UPDATE cmn_department.department SET s_caption='Склад сырья', s_description='Готовая "
                                          "продукция', id_parent=%1, type='0', s_type='Склад ГП' where id=%2")
                                      .arg(paintShop)
                                      .arg(rawStore)});
}

// Mouse wheel events sent to the card step the focused drop-down by one entry. The test skips when
// the platform gives the combo no keyboard focus.
TEST_F(ViewsTest, WheelOverTheCardStepsTheFocusedDropDown) {
    TForm31& card = forms.get<TForm31>();
    card.prepareNew();
    // Parent 0 starts the combo on its empty entry.
    card.parent = 0;
    TForm31View view(card);
    view.show();
    view.activateWindow();
    view.parent->setFocus();
    QApplication::processEvents();
    if (view.focusWidget() != view.parent) GTEST_SKIP() << "no keyboard focus on this platform";
    const auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(5, 5), view.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &e);
    };
    // The empty entry comes first, then the departments in alphabetical order.
    const QStringList order = {"", "Склад сырья", "Участок резки", "Цех покраски"};  // the parents by name
    // A delta of -120 is one wheel notch down and moves one entry forward.
    wheel(-120);
    EXPECT_EQ(view.parent->currentText(), order[1]);
    wheel(-120);
    // One step down and one step up return to the same entry.
    wheel(120);
    EXPECT_EQ(view.parent->currentText(), order[1]);
    // store writes the combo's choice back into the card's parent id.
    view.store();
    EXPECT_EQ(card.parent, rawStore);
    view.hide();
}

}  // namespace
