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
#include "list_view.h"
#include "number_text.h"
#include "qt_ui.h"
#include "test_db.h"

namespace {

// Types text key by key, any letters included (QTest's own helper knows only ASCII keys).
void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        // Qt key codes for letters and digits equal their uppercase ASCII codes; other characters
        // get key 0 and reach the box only as the event's text.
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
    // Letters, minus and spaces are dropped: "1a2b.3" shows 12.3 and "-7 e" shows 7; with
    // pointToComma, "3.25" shows 3,25.
    const Case cases[] = {{"12,5", false, "12,5"}, {"1a2b.3", false, "12.3"}, {"-7 e", false, "7"},
                          {"3.25", true, "3,25"},  {"ж9", true, "9"}};
    for (const Case& c : cases) {
        NumberBox box(nullptr, c.pointToComma);
        type(&box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box.text().toStdString(), c.shown) << c.typed;
    }
    NumberBox box;
    type(&box, QStringLiteral("123"));
    // Backspace is sent as a real key click, since it carries no text: "123" becomes "12".
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
    DigitsBox digits;
    // A DigitsBox drops the comma and point as well: "4,5.6x7" keeps only 4567.
    type(&digits, QStringLiteral("4,5.6x7"));
    EXPECT_EQ(digits.text(), QStringLiteral("4567"));
}

TEST(Boxes, EnterSaysNoToWarningAndErrorQuestions) {
    EXPECT_TRUE(yesIsDefault(Icon::Question));
    EXPECT_FALSE(yesIsDefault(Icon::Warning));
    EXPECT_FALSE(yesIsDefault(Icon::Error));
}

// The one number display of the grids: the column's decimals at most, halves away from zero, the
// decimal comma, no trailing zeros; boxes keep the stored value whole.
TEST(NumberDisplay, RoundsToTheColumnsDecimalsAndDropsTrailingZeros) {
    struct Case {
        const char* stored;
        int decimals;
        const char* grid;
        const char* box;
    };
    // "2.675" to 2 decimals expects 2,68, where rounding the binary double near 2.675 would give
    // 2,67; "9.995" carries to 10 with no trailing zeros, "-0.004" gives 0 without a minus, and
    // "1e5" and the empty text come back unchanged.
    const Case cases[] = {
        {"12.50", 2, "12,5", "12,5"},
        {"98.76", 2, "98,76", "98,76"},
        {"95.8333333333333333", 2, "95,83", "95,8333333333333333"},
        {"95.8333333333333333", 4, "95,8333", "95,8333333333333333"},
        {"46.5000", 4, "46,5", "46,5"},
        {"402.0000", 2, "402", "402"},
        {"0.125", 2, "0,13", "0,125"},
        {"2.675", 2, "2,68", "2,675"},
        {"9.995", 2, "10", "9,995"},
        {"99.9999", 2, "100", "99,9999"},
        {"999.99995", 4, "1000", "999,99995"},
        {"0.004", 2, "0", "0,004"},
        {"-0.004", 2, "0", "-0,004"},
        {"-12.345", 2, "-12,35", "-12,345"},
        {"-0.5", 0, "-1", "-0,5"},
        {"7", 2, "7", "7"},
        {"0", 4, "0", "0"},
        {"0.0000", 4, "0", "0"},
        {"12345678901.1234", 4, "12345678901,1234", "12345678901,1234"},
        {" 3.10 ", 2, "3,1", "3,1"},
        {"", 2, "", ""},
        {"1e5", 2, "1e5", "1e5"},
    };
    for (const Case& c : cases) {
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_EQ(shownNumber(stored, c.decimals).toStdString(), c.grid) << c.stored << " to " << c.decimals;
        EXPECT_EQ(displayNumber(stored).toStdString(), c.box) << c.stored;
    }
}

// ds is built before the constructor body runs but opened only after the table fx exists; its
// three rows come in id order.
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
    // Two Down presses from record 1 reach record 3; recNo counts from 1, the grid's row from 0.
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
    // Moving back to row 0 leaves the model's texts as they were.
    EXPECT_EQ(grid.model()->data(grid.model()->index(2, 0)).toString(), QStringLiteral("Гайка"));
    // A filter on names starting with В leaves only Винт, and the grid's row count follows it.
    ds.setFilter(QStringLiteral("marka like 'В%'"));
    ds.setFiltered(true);
    EXPECT_EQ(grid.model()->rowCount(), 1);
}

// Number columns show the one display, tell the whole stored value in their tip and edit text,
// and a sort on such a column orders the rows by value, not by the text shown.
TEST_F(ViewPiecesTest, NumberColumnsShowRoundedValuesAndSortByValue) {
    exec(QStringLiteral("create table nums(id int, cnt numeric, price numeric(15,4)); insert into nums values "
                        "(1, 10, 95.8333), (2, 9.5, 402.0000), (3, 100.00005, 12.5)"));
    DataSet nums(dm.ADO_DB, QStringLiteral("nums"), QStringLiteral("select * from nums order by id"));
    nums.open();
    // numberColumn rounds cnt to 4 decimals (100.00005 shows 100,0001), moneyColumn rounds price
    // to 2 (95.8333 shows 95,83).
    DataGrid grid(nums, {numberColumn(QStringLiteral("Кол-во"), QStringLiteral("cnt")),
                         moneyColumn(QStringLiteral("Цена"), QStringLiteral("price"))});
    const QAbstractItemModel* m = grid.model();
    auto column = [&](int c, int role) {
        QStringList out;
        for (int r = 0; r < m->rowCount(); ++r) out << m->data(m->index(r, c), role).toString();
        return out;
    };
    EXPECT_EQ(column(0, Qt::DisplayRole), (QStringList{"10", "9,5", "100,0001"}));
    EXPECT_EQ(column(1, Qt::DisplayRole), (QStringList{"95,83", "402", "12,5"}));
    // The tip holds the whole value only where the shown text dropped digits; 402 and 12,5 lose
    // nothing, so their tips are empty.
    EXPECT_EQ(column(1, Qt::ToolTipRole), (QStringList{"95,8333", "", ""}));
    EXPECT_EQ(column(0, Qt::EditRole), (QStringList{"10", "9,5", "100,00005"}));
    EXPECT_EQ(nums.text(QStringLiteral("price")), QStringLiteral("95.8333")) << "the stored value is untouched";
    nums.setSort(QStringLiteral("cnt ASC"));
    // As text "10" would sort before "9,5"; by value 9.5 comes first.
    EXPECT_EQ(column(0, Qt::DisplayRole), (QStringList{"9,5", "10", "100,0001"}));
    nums.setSort(QStringLiteral("price DESC"));
    EXPECT_EQ(column(1, Qt::DisplayRole), (QStringList{"402", "95,83", "12,5"}));
    nums.close();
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
    // Without EmptyEntry nothing chosen is index -1 and key 0 is the ordinary row Лист; with
    // EmptyEntry index 0 is the blank entry, so key 2 sits at index 3. An unknown key such as 7
    // chooses nothing in both.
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
        // keyOrZero folds nothing chosen into 0, where it cannot be told from key 0.
        EXPECT_EQ(box.keyOrZero(), c.key.value_or(0)) << at;
    }

    // Windows that hold "nothing chosen" as 0 get the empty entry for it.
    KeyBox box(kinds, QStringLiteral("s_caption"), KeyBox::EmptyEntry);
    // With EmptyEntry, 0 selects the blank entry, not the row with id 0.
    box.setKeyOrZero(0);
    EXPECT_EQ(box.currentIndex(), 0);
    // A refill keeps the choice while its row is listed.
    box.setKey(2);
    // Filtering out id 1 leaves the blank entry and ids 0 and 2, three in all, and the chosen key
    // 2 survives the refill.
    kinds.setFilter(QStringLiteral("id<>1"));
    kinds.setFiltered(true);
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.key(), 2);
    // The filter is already on, so the new condition refills the box at once and drops row 2 along
    // with the choice.
    kinds.setFilter(QStringLiteral("id<>2"));
    EXPECT_EQ(box.key(), std::nullopt);
    kinds.close();
    EXPECT_EQ(box.count(), 1) << "a closed list leaves only the empty entry";
}

// onSave closes the form only after the statement has run; the test relies on a failing statement
// leaving the window open.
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
    // The expected error box is set up before the command; it must carry the table name from the
    // server's text.
    ui.expectMessageContaining(QStringLiteral("no_such_table"), QStringLiteral("Ошибка"), Icon::Error);
    view.command([&] { form.onSave(); });
    EXPECT_TRUE(view.isVisible());
    form.statement = sql::statement("insert into fx values (4, 'Шайба')");
    view.command([&] { form.onSave(); });
    // The valid insert runs, the form closes and its view is hidden; fx then holds its fourth row.
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Окно"));
    EXPECT_EQ(count(QStringLiteral("fx")), 4);
}

}  // namespace
