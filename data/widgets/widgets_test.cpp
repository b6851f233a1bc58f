// The shared view pieces with real widgets on the offscreen platform.
#include <QApplication>
#include <QKeyEvent>
#include <QtTest/QTest>
#include <optional>
#include <gtest/gtest.h>

#include "boxes.h"
#include "card_view.h"
#include "form_view.h"
#include "grid.h"
#include "qt_ui.h"
#include "test_db.h"

namespace {

// Types text key by key, any letters included (QTest's own helper knows only ASCII keys).
void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        const int key = c.unicode() < 128 ? QChar(c).toUpper().unicode() : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

TEST(Boxes, NumberBoxTakesDigitsCommaPointAndBackspaceOnly) {
    struct Case {
        const char* typed;
        bool pointToComma;
        const char* shown;
    };
    const Case cases[] = {{"12,5", false, "12,5"}, {"1a2b.3", false, "12.3"}, {"-7 e", false, "7"},
                          {"3.25", true, "3,25"},  {"ж9", true, "9"}};
    for (const Case& c : cases) {
        NumberBox box(nullptr, c.pointToComma);
        type(&box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box.text().toStdString(), c.shown) << c.typed;
    }
    NumberBox box;
    type(&box, QStringLiteral("123"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    DigitsBox digits;
    type(&digits, QStringLiteral("4,5.6x7"));
    EXPECT_EQ(digits.text(), QStringLiteral("4567"));
}

TEST(Boxes, EnterSaysNoToWarningAndErrorQuestions) {
    EXPECT_TRUE(yesIsDefault(Icon::Question));
    EXPECT_FALSE(yesIsDefault(Icon::Warning));
    EXPECT_FALSE(yesIsDefault(Icon::Error));
}

class ViewPiecesTest : public BaseDbTest {
protected:
    ViewPiecesTest() {
        exec(QStringLiteral("create table fx(id int, marka text); insert into fx values (1,'Болт'),(2,'Винт'),(3,'Гайка')"));
        ds.open();
    }
    DataSet ds{dm.ADO_DB, QStringLiteral("fx"), QStringLiteral("select * from fx order by id")};
};

TEST_F(ViewPiecesTest, SearchBoxArrowsMoveTheListAndGridFollowsIt) {
    GridColumn marka;
    marka.title = QStringLiteral("Марка");
    marka.field = QStringLiteral("marka");
    DataGrid grid(ds, {marka});
    SearchBox search(ds);
    QTest::keyClick(&search, Qt::Key_Down);
    QTest::keyClick(&search, Qt::Key_Down);
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    QTest::keyClick(&search, Qt::Key_Up);
    EXPECT_EQ(ds.text(QStringLiteral("marka")), QStringLiteral("Винт"));
    EXPECT_TRUE(search.text().isEmpty()) << "arrows must not type into the box";
    // Picking a row in the grid makes it current in the list.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(grid.model()->data(grid.model()->index(2, 0)).toString(), QStringLiteral("Гайка"));
    ds.setFilter(QStringLiteral("marka like 'В%'"));
    ds.setFiltered(true);
    EXPECT_EQ(grid.model()->rowCount(), 1);
}

TEST_F(ViewPiecesTest, KeyBoxKeepsNothingChosenApartFromKeyZero) {
    exec(QStringLiteral("create table kinds(id int, s_caption text); insert into kinds values (0,' Лист '),(1,'Труба'),(2,'Уголок')"));
    DataSet kinds(dm.ADO_DB, QStringLiteral("kinds"), QStringLiteral("select * from kinds order by id"));
    kinds.open();
    using O = KeyBox::Option;
    struct Case {
        KeyBox::Options options;
        std::optional<qint64> set;
        int index;
        const char* shown;
        std::optional<qint64> key;
    };
    const Case cases[] = {
        {O::NoOptions, std::nullopt, -1, "", std::nullopt},
        {O::NoOptions, 0, 0, " Лист ", 0},
        {O::TrimmedTexts, 0, 0, "Лист", 0},
        {O::NoOptions, 7, -1, "", std::nullopt},
        {O::EmptyEntry, std::nullopt, 0, "", std::nullopt},
        {O::EmptyEntry, 0, 1, " Лист ", 0},
        {O::EmptyEntry, 2, 3, "Уголок", 2},
        {O::EmptyEntry, 7, -1, "", std::nullopt},
    };
    for (const Case& c : cases) {
        KeyBox box(kinds, QStringLiteral("s_caption"), c.options);
        box.setKey(c.set);
        const std::string at = "options " + std::to_string(int(c.options)) + ", key " + (c.set ? std::to_string(*c.set) : "none");
        EXPECT_EQ(box.currentIndex(), c.index) << at;
        EXPECT_EQ(box.currentText().toStdString(), c.shown) << at;
        EXPECT_EQ(box.key(), c.key) << at;
        EXPECT_EQ(box.keyOrZero(), c.key.value_or(0)) << at;
    }

    // Windows that hold "nothing chosen" as 0 get the empty entry for it.
    KeyBox box(kinds, QStringLiteral("s_caption"), KeyBox::EmptyEntry);
    box.setKeyOrZero(0);
    EXPECT_EQ(box.currentIndex(), 0);
    // A refill keeps the choice while its row is listed.
    box.setKey(2);
    kinds.setFilter(QStringLiteral("id<>1"));
    kinds.setFiltered(true);
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.key(), 2);
    kinds.setFilter(QStringLiteral("id<>2"));
    EXPECT_EQ(box.key(), std::nullopt);
    kinds.close();
    EXPECT_EQ(box.count(), 1) << "a closed list leaves only the empty entry";
}

class FailingForm : public Form {
    QOR_FORM(TFailing)
public:
    explicit FailingForm(Forms& f) : Form(f, QStringLiteral("Окно")) {}
    std::optional<sql::Statement> statement;
    void onSave() {
        dm().cmd_all.execute(*statement);
        close();
    }
};

TEST_F(ViewPiecesTest, CommandShowsTheServersTextAndKeepsTheWindowOpen) {
    auto& form = forms.get<FailingForm>();
    FormView view(form);
    view.show();
    form.statement = sql::statement("insert into no_such_table values (1)");
    ui.expectMessageContaining(QStringLiteral("no_such_table"), QStringLiteral("Ошибка"), Icon::Error);
    view.command([&] { form.onSave(); });
    EXPECT_TRUE(view.isVisible());
    form.statement = sql::statement("insert into fx values (4, 'Шайба')");
    view.command([&] { form.onSave(); });
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Окно"));
    EXPECT_EQ(count(QStringLiteral("fx")), 4);
}

}  // namespace
