// Every window of the program as a person meets it on the plant's 1280x800 screens: it fits, every
// box is named by its label, and a card opens with the focus in its first editable box.
#include <QAbstractSpinBox>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

#include "app/login.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "data/widgets/tour_ui.h"
#include "app/views.h"
#include "catalogue/item_card.h"
#include "catalogue/item_list.h"
#include "data/widgets/boxes.h"
#include "data/widgets/card_view.h"
#include "data/widgets/qt_ui.h"
#include "refdata/person_card.h"
#include "refdata/position_card.h"
#include "routing/operation_card.h"
#include "test_db.h"

namespace {

// Windows whose own description puts the focus elsewhere: the operation's price card opens on
// "Записать".
const QStringList kFocusOnSave = {QStringLiteral("TForm10")};

// A box a person types into or chooses from; the line edits inside drop-downs and date boxes are
// parts of those, not boxes of their own.
bool isBox(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent)) return false;
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w);
}

bool isEditable(const QWidget* w) {
    if (!isBox(w) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) return false;
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return !line->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(w)) return !text->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return !plain->isReadOnly();
    return true;
}

// The "..." beside a box filled by choosing.
bool isChooser(const QWidget* w) {
    auto* button = qobject_cast<const QPushButton*>(w);
    return button && button->isVisible() && button->isEnabled() && button->text() == QLatin1String("...");
}

// The first box a person fills in, in the order the Tab key goes through the window.
QWidget* firstEditableBox(QWidget* window) {
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (isEditable(w) || isChooser(w)) return w;
    return nullptr;
}

// Named by a label: the box itself, or the box it is part of (a box with its "..." beside it).
bool isNamed(const QWidget* w, const QSet<const QWidget*>& buddies) {
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (buddies.contains(w)) return true;
    return false;
}

// A widget as the failure names it: its kind and the label or text that names it.
std::string describe(const QWidget* w) {
    if (!w) return "nothing";
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) name += QStringLiteral(" \"%1\"").arg(button->text());
    for (const QLabel* label : w->window()->findChildren<QLabel*>())
        if (label->buddy() == w) name += QStringLiteral(" \"%1\"").arg(label->text());
    return name.toStdString();
}

class Windows : public DbTest {
protected:
    Windows() {
        registerViews(qt);
        forms.get<TForm23>();
        forms.get<TForm1>();
        createWorkingWindows(forms);
    }
    QtUi qt;

    // Each window's view, made and shown the way the program shows it (offscreen), then closed.
    void forEachWindow(const std::function<void(Form&, FormView&)>& check) {
        for (Form* form : forms.all()) {
            const QString name = QString::fromLatin1(form->className());
            const ViewEntry* entry = qt.entry(*form);
            if (!entry) {
                ADD_FAILURE() << name.toStdString() << " has no view";
                continue;
            }
            std::unique_ptr<FormView> view(entry->create(*form));
            view->show();
            QApplication::setActiveWindow(view.get());
            QApplication::processEvents();
            SCOPED_TRACE(name.toStdString());
            check(*form, *view);
            view->hide();
        }
    }
};

TEST_F(Windows, EveryWindowFitsTheScreen) {
    forEachWindow([](Form&, FormView& view) {
        const QSize size = view.frameGeometry().size();
        EXPECT_LE(size.width(), 1280);
        EXPECT_LE(size.height(), 800);
    });
}

// A box without a label is a box nobody can name or reach with its mnemonic; the search box of a
// list is the one box that stands by itself.
TEST_F(Windows, EveryBoxIsNamedByItsLabel) {
    forEachWindow([](Form&, FormView& view) {
        QSet<const QWidget*> named;
        for (const QLabel* label : view.findChildren<QLabel*>())
            if (label->buddy()) named.insert(label->buddy());
        for (const QWidget* w : view.findChildren<QWidget*>()) {
            if (!isBox(w) || !w->isVisible() || qobject_cast<const SearchBox*>(w)) continue;
            EXPECT_TRUE(isNamed(w, named)) << describe(w) << " without a label, after "
                                           << describe(w->previousInFocusChain());
        }
    });
}

TEST_F(Windows, EveryCardOpensOnItsFirstEditableBox) {
    forEachWindow([](Form& form, FormView& view) {
        if (!qobject_cast<CardView*>(&view)) return;
        if (kFocusOnSave.contains(QLatin1String(form.className()))) {
            EXPECT_EQ(view.focusWidget(), static_cast<CardView&>(view).saveButton);
            return;
        }
        QWidget* first = firstEditableBox(&view);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(view.focusWidget(), first) << "the focus is in " << describe(view.focusWidget()) << ", not in "
                                             << describe(first);
    });
}

// A refused "Записать" puts the focus into the box the message asks to fix, wherever it was (a
// mouse click leaves it on the button).
TEST_F(Windows, ARefusedCardPutsTheFocusOnTheBoxToFix) {
    TForm7& item = forms.get<TForm7>();
    TForm2& person = forms.get<TForm2>();
    TForm10& operation = forms.get<TForm10>();
    TForm27& position = forms.get<TForm27>();
    auto validItem = [&] {
        item.prepareNew();
        item.marka = QStringLiteral("Полка");
        item.type = 2;
        item.unit = 4;
        item.massa = item.width = item.thick = item.massa_kg = item.ral_cons = QStringLiteral("1");
    };
    const struct {
        const char* what;
        CardForm& card;
        std::function<void()> fill;
        QString message, box;
    } cases[] = {
        {"a letter in a number", item, [&] { validItem(); item.thick = QStringLiteral("0,8a"); },
         QStringLiteral("В поле \"Толщина (мм)\" должно быть число, а введено \"0,8a\"."), QStringLiteral("Толщина (мм)")},
        {"a missing name", item, [&] { validItem(); item.marka.clear(); }, kAllFieldsRequired, QStringLiteral("Наименование")},
        {"a missing unit", item, [&] { validItem(); item.unit.reset(); }, kAllFieldsRequired, QStringLiteral("Ед. изм.")},
        {"a missing first name", person,
         [&] {
             person.prepareNew();
             person.surname = QStringLiteral("Петров");
             person.patronymic = QStringLiteral("Ильич");
         },
         kAllFieldsRequired, QStringLiteral("Имя")},
        {"a position beyond a whole number", operation,
         [&] {
             operation.prepareNew();
             operation.position = QStringLiteral("99999999999");
             operation.price = QStringLiteral("1");
         },
         QStringLiteral("Число в поле \"№ по порядку\" слишком велико: \"99999999999\"."), QStringLiteral("№ по порядку")},
        {"a position without its department", position,
         [&] {
             position.prepareNew();
             position.name = QStringLiteral("Наладчик");
         },
         kAllFieldsRequired, QStringLiteral("Подразделение")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.fill();
        std::unique_ptr<FormView> view(qt.entry(c.card)->create(c.card));
        auto& card = static_cast<CardView&>(*view);
        card.show();
        QApplication::setActiveWindow(&card);
        QApplication::processEvents();
        card.saveButton->setFocus();
        ui.expectError(c.message);
        card.saveButton->click();
        QApplication::processEvents();
        EXPECT_TRUE(card.isVisible()) << "a refused card stays open";
        const QLabel* label = nullptr;
        for (const QLabel* l : card.findChildren<QLabel*>())
            if (l->text() == c.box) label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(card.focusWidget(), label->buddy()) << "the focus is in " << describe(card.focusWidget());
        card.hide();
        c.card.onClosed();
    }
}

// The screenshot tour pictures the catalogue chooser of each caller in a file of its own.
TEST_F(Windows, TourPicturesEachChooserOfTheCatalogueApart) {
    QTemporaryDir dir;
    TourUi tour(dir.path());
    registerViews(tour);
    TForm3& catalogue = forms.get<TForm3>();
    for (int mode : {33, 3, 44}) {
        catalogue.Tag = mode;
        tour.showModal(catalogue);
    }
    catalogue.Tag = 0;
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("TForm3*.png")}, QDir::Files, QDir::Name),
              (QStringList{"TForm3-choose-3.png", "TForm3-choose-33.png", "TForm3-choose-44.png", "TForm3.png"}));
}

}  // namespace
