/*
 * GoogleTest cases for the main window, built on a DbTest fixture with a demo database, a scripted
 * Ui and the forms. They cover the database reset when answered no, when run by the
 * administrators' login and when run by an ordinary login. They also cover the timer-driven
 * version check, including while the connection is lost, and the menu's rows, captions and
 * per-role enabling. Another group checks that each menu row opens its window over a freshly read
 * list and closes it afterwards, that the working windows are created in order, and that every way
 * out closes the window. Each case scripts the expected boxes, then judges by run's result, the
 * statements sent and table counts.
 */
#include "app/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "app/login.h"
#include "app/main_window_view.h"
#include "app/startup.h"
#include "catalogue/item_list.h"
#include "catalogue/kind_list.h"
#include "data/datamodule.h"
#include "data/subsystems.h"
#include "purchasing/purchase_list.h"
#include "refdata/contractor_list.h"
#include "refdata/department_list.h"
#include "refdata/person_list.h"
#include "refdata/position_list.h"
#include "refdata/role_admin.h"
#include "refdata/role_list.h"
#include "requests/current_production.h"
#include "requests/request_list.h"
#include "routing/operation_type_list.h"
#include "routing/tech_process_list.h"
#include "shipping/finished_store.h"
#include "shipping/movement_log.h"
#include "shipping/ready_lines.h"
#include "shipping/shipment_list.h"
#include "shopfloor/journal.h"
#include "test_db.h"
#include <QKeyEvent>
#include <QtTest/QTest>
#include <QApplication>

namespace {

// The fixture's main and login forms, by reference, so tests can set their fields and read
// programEnded.
class MainWindow : public DbTest {
protected:
    TForm1& main = forms.get<TForm1>();
    TForm23& login = forms.get<TForm23>();
};

// What the reset must empty, and what it must keep.
const QStringList kEmptied = {"mnf_app.app_doc", "mnf_app.app_spec", "mnf_proc_tech.tp_operation",
                              "accounts_dep.smena", "accounts_dep.h_tabel", "stk_stocks.stock",
                              "stk_stocks.stock_in", "stk_stocks.spec_out", "stk_stocks.stk_move",
                              "stk_purchase.purchase_doc", "stk_purchase.purchase_spec"};
// The kept tables include inventory_items: the reset keeps its rows but zeroes their cost prices,
// which is checked separately.
const QStringList kKept = {"cmn_department.department", "cmn_contractor.person", "cmn_contractor.jur_person",
                           "cmn_inventory_items.inventory_items", "mnf_proc_tech.proc_tech",
                           "mnf_operation.operation", "mnf_operation.operation_type", "adm_role.roles",
                           "hrms_staffpos.staffpos", "public.ver"};

TEST_F(MainWindow, ResetAnsweredNoChangesNothing) {
    const int records = count(QStringLiteral("accounts_dep.smena"));
    // The table must have rows first, or an unchanged count would prove nothing.
    ASSERT_GT(records, 0);
    ui.expectQuestion(QStringLiteral("Очистить базу?"), QStringLiteral("Ошибка"), Icon::Error, false);
    EXPECT_TRUE(run([&] { main.onResetDatabase(); }));
    // Answering no sends no statement at all.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(count(QStringLiteral("accounts_dep.smena")), records);
    // A refused reset leaves the program running.
    EXPECT_FALSE(login.programEnded);
}

// Emptying the database is for the administrators' group (the demo's master); the built-in account
// is not one of them.
TEST_F(MainWindow, ResetEmptiesTransactionsKeepsReferencesAndEnds) {
    dm.connect(db.odbc(QStringLiteral("master"), QStringLiteral("master")));
    std::map<QString, int> before;
    // The counts are taken after reconnecting, through the same fixture helper for both lists.
    for (const QString& t : kEmptied + kKept) before[t] = count(t);
    // Every table to be emptied must start with demo rows, or a zero count afterwards would prove
    // nothing.
    for (const QString& t : kEmptied) ASSERT_GT(before[t], 0) << t.toStdString() << " has no demo rows";
    ASSERT_GT(count(QStringLiteral("cmn_inventory_items.inventory_items where cost_price <> 0")), 0);

    ui.expectQuestion(QStringLiteral("Очистить базу?"), QStringLiteral("Ошибка"), Icon::Error, true);
    EXPECT_TRUE(run([&] { main.onResetDatabase(); }));

    // Exactly one statement is sent, with the same text as resetDatabaseScript builds.
    EXPECT_EQ(sent(), QStringList{QStringLiteral(
                          "SELECT truncate_tables('mnf_app');\ntruncate table mnf_proc_tech.tp_operation;truncate table "
                          "accounts_dep.smena;truncate table accounts_dep.h_tabel;truncate table "
                          "accounts_dep.person_temp;SELECT truncate_tables('stk_stocks');SELECT "
                          "truncate_tables('stk_purchase');update cmn_inventory_items.inventory_items set cost_price =0;")});
    // The statement travels through the data module's Control data set.
    EXPECT_EQ(observer.entries.front().carrier, QStringLiteral("Control"));
    for (const QString& t : kEmptied) EXPECT_EQ(count(t), 0) << t.toStdString();
    for (const QString& t : kKept) EXPECT_EQ(count(t), before[t]) << t.toStdString();
    // The cost prices are zero even though the item rows themselves are kept.
    EXPECT_EQ(count(QStringLiteral("cmn_inventory_items.inventory_items where cost_price <> 0")), 0);
    // A successful reset ends the program.
    EXPECT_TRUE(login.programEnded);
}

// Any other login gets the server's refusal in the usual error box; nothing is emptied and the
// program goes on.
TEST_F(MainWindow, ResetByAnOrdinaryLoginIsRefusedByTheServer) {
    std::map<QString, int> before;
    for (const QString& t : kEmptied + kKept) before[t] = count(t);
    ui.expectQuestion(QStringLiteral("Очистить базу?"), QStringLiteral("Ошибка"), Icon::Error, true);
    // The server's refusal surfaces as an error box whose text contains "permission denied".
    ui.expectMessageContaining(QStringLiteral("permission denied"), QStringLiteral("Ошибка"), Icon::Error);
    // run reports failure because the command did not complete.
    EXPECT_FALSE(run([&] { main.onResetDatabase(); }));
    // Every table, emptied or kept, has the count it had before, so nothing ran partly.
    for (const QString& t : kEmptied + kKept) EXPECT_EQ(count(t), before[t]) << t.toStdString();
    EXPECT_GT(count(QStringLiteral("cmn_inventory_items.inventory_items where cost_price <> 0")), 0);
    EXPECT_FALSE(login.programEnded);
}

TEST_F(MainWindow, TimerRunsTheVersionCheck) {
    // The build is 20240101 and the server row says 20990101, so the check sees a mismatch.
    login.build = {20240101, 0};
    exec(QStringLiteral("update ver set d=20990101, t=0"));
    ui.expectError(kVersionMismatch);
    EXPECT_TRUE(run([&] { main.onVersionTimer(); }));
    EXPECT_TRUE(login.programEnded);
    // A mismatch also starts the close timer, so the program ends even if the box goes unanswered.
    EXPECT_TRUE(login.closeTimerOn);
}

// While a lost connection is being dealt with, the 30-second check waits: one question and nothing
// else; once connected again it checks as before.
TEST_F(MainWindow, VersionTimerWaitsWhileTheConnectionIsLost) {
    TForm1View view(main);
    view.versionTimer.stop();
    // The timer is made single-shot so that each tick fires exactly once on demand.
    view.versionTimer.setSingleShot(true);
    auto tick = [&] {
        view.versionTimer.start(1);
        // The 30 ms wait gives the 1 ms timer time to fire inside the event loop.
        QTest::qWait(30);
    };
    login.build = {20240101, 0};
    exec(QStringLiteral("update ver set d=20990101, t=0"));  // any check ends this build
    // The connection is cut before the tick, so the check meets the lost connection first.
    cutOffModule();
    // tick goes with the expected question, so the timer fires while the lost connection is being
    // dealt with. Answering yes reconnects.
    ui.expectQuestion(kConnectionLost, QStringLiteral("Ошибка"), Icon::Error, true, tick);
    EXPECT_FALSE(run([&] { main.onVersionTimer(); }));
    // verify confirms that nothing beyond that one question was shown, so the check waited.
    ui.verify();
    EXPECT_FALSE(login.programEnded);
    // Once reconnected, the next tick runs the check and meets the mismatch.
    ui.expectError(kVersionMismatch);
    tick();
    EXPECT_TRUE(login.programEnded);
}

TEST_F(MainWindow, JournalCommandOpensTheJournal) {
    // All four shift data sets get the same OK parameter before the journal opens.
    dm.Smena1.setParam(QStringLiteral("OK"), QStringLiteral("ta"));
    for (int k = 2; k <= 4; ++k) dm.smena(k).setParam(QStringLiteral("OK"), QStringLiteral("ta"));
    ui.onShow<TForm45>();
    const TForm1::MenuCommand* journal = TForm1::find(QStringLiteral("Производство"), QStringLiteral("Табель"));
    ASSERT_NE(journal, nullptr);
    // The row's command must show TForm45, as announced, and complete.
    EXPECT_TRUE(run([&] { main.onMenu(*journal); }));
}

// Start-up makes every working window once, in the documented order, whichever folder registers it.
TEST_F(MainWindow, StartupMakesTheWorkingWindowsInTheDocumentedOrder) {
    const QStringList documented = {
        "TForm2",  "TForm3",  "TForm4",  "TForm5",  "TForm7",  "TForm8",   "TForm9",  "TForm10", "TForm11", "TForm18",
        "TForm19", "TForm14", "TForm26", "TForm27", "TForm28", "TForm29",  "TForm30", "TForm31", "TForm32", "TForm33",
        "TForm34", "TForm35", "TForm36", "TForm37", "TForm38", "TForm39",  "TForm40", "TForm41", "TForm42", "TForm43",
        "TForm44", "TForm45", "TForm46", "TForm47", "TForm48", "TForm50",  "TForm51", "TForm303", "TForm53", "TForm54",
        "TForm58", "TForm59", "TForm60", "TForm61", "TForm62", "TForm63",  "TForm65", "TForm66", "TForm67", "TForm68",
        "TForm69", "TForm70", "TForm71", "TForm72", "TForm73", "TForm74",  "TForm78"};
    // Forms created by createWorkingWindows are appended after these, so the slice from here is
    // the creation order.
    const size_t before = forms.all().size();  // the main and login windows of the fixture
    createWorkingWindows(forms);
    QStringList made;
    const std::vector<Form*> all = forms.all();
    // className gives each form's type name for comparison with the documented list.
    for (size_t i = before; i < all.size(); ++i) made << QString::fromLatin1(all[i]->className());
    EXPECT_EQ(made, documented);
}

// Every command a folder registers lands on a row of the menu, and every row but "Заявки" has one:
// a misspelt caption on either side would leave a window unreachable.
TEST_F(MainWindow, EveryMenuRowHasItsCommand) {
    QStringList rows, withoutCommand;
    for (const TForm1::MenuCommand& c : TForm1::menuCommands()) {
        if (c.separator()) continue;
        rows << c.menu + QLatin1Char('/') + c.item;
        if (!TForm1::hasCommand(c)) withoutCommand << rows.back();
    }
    // Exactly one row lacks a command.
    EXPECT_EQ(withoutCommand, QStringList{QStringLiteral("Производство/Заявки")});
    // The reverse direction: each caption a folder registers must match a menu row.
    for (const QString& registered : Subsystems::all().menuRows()) EXPECT_TRUE(rows.contains(registered)) << registered.toStdString();
}

// Each menu row opens its window with the list the window shows, in the mode and look the row
// gives it, and closes that list again: a second opening reads the list afresh.
struct MenuRow {
    const char* menu;
    const char* item;
    // A templated announce<F> fits here, so rows for different window types share one table.
    void (*announce)(ScriptedUi&, std::function<void(Form&)>);
    DataSet TDataModule6::*list;
    const char* caption;
    // What a previous showing (as a chooser, say) may have left on the window, and what the row
    // must have set again by the time the window is shown; `after` what it restores afterwards.
    std::function<void(Forms&)> leftOver;
    std::function<void(Form&)> shown;
    std::function<void(Forms&)> after;
};

// Adapts a typed onShow callback to one taking Form&, so the row's checks need not know the window
// type.
template <class F>
void announce(ScriptedUi& ui, std::function<void(Form&)> inside) {
    ui.onShow<F>([inside](F& f) { inside(f); });
}

// A chooser showing of a list window: another mode, its add and delete buttons hidden.
template <class F>
std::function<void(Forms&)> chooserLeftOver() {
    return [](Forms& forms) {
        F& f = forms.get<F>();
        f.Tag = 44;
        f.addVisible = f.deleteVisible = false;
    };
}
template <class F>
std::function<void(Form&)> browsingWithAddAndDelete() {
    return [](Form& form) {
        F& f = static_cast<F&>(form);
        EXPECT_EQ(f.Tag, 0);
        EXPECT_TRUE(f.addVisible);
        EXPECT_TRUE(f.deleteVisible);
    };
}
template <class F>
std::function<void(Forms&)> modeLeftOver() {
    return [](Forms& forms) { forms.get<F>().Tag = 44; };
}
// The browsing mode, for windows with nothing else to check.
std::function<void(Form&)> browsing() {
    return [](Form& f) { EXPECT_EQ(f.Tag, 0); };
}

// Each row is shown twice. Leftovers are planted before each showing, the sent log is cleared, and
// the list must be open and non-empty while shown and closed afterwards.
TEST_F(MainWindow, MenuRowsOpenTheirListsFreshEachTime) {
    const std::vector<MenuRow> rows = {
        {"Справочники", "Подразделения", announce<TForm30>, &TDataModule6::department, "Подразделения (30)", {}, {}, {}},
        {"Справочники", "Персонал", announce<TForm5>, &TDataModule6::workers, "Список сотрудников (5)",
         modeLeftOver<TForm5>(), browsing(), {}},
        {"Справочники", "Должности", announce<TForm26>, &TDataModule6::staffpos, "Должности", {}, {}, {}},
        {"Справочники", "Роли", announce<TForm32>, &TDataModule6::role, "Роли", {}, {}, {}},
        {"Справочники", "Контрагенты", announce<TForm34>, &TDataModule6::jur_person, "Контрагенты (34)",
         chooserLeftOver<TForm34>(),
         [](Form& f) {
             // The contractor window shows browsing with add and delete, and its requests part is
             // hidden while shown and visible again afterwards.
             browsingWithAddAndDelete<TForm34>()(f);
             EXPECT_FALSE(static_cast<TForm34&>(f).requestsVisible);
         },
         [](Forms& forms) { EXPECT_TRUE(forms.get<TForm34>().requestsVisible); }},
        {"Справочники", "Вид номенклатуры", announce<TForm28>, &TDataModule6::nomenclature, "Номенклатура", {}, {}, {}},
        {"Справочники", "ТМЦ", announce<TForm3>, &TDataModule6::inventory_items, "ТМЦ (3)", chooserLeftOver<TForm3>(),
         browsingWithAddAndDelete<TForm3>(), {}},
        {"Справочники", "Операции", announce<TForm8>, &TDataModule6::operation_type, "Операции",
         chooserLeftOver<TForm8>(), browsingWithAddAndDelete<TForm8>(), {}},
        {"Справочники", "Техпроцессы", announce<TForm4>, &TDataModule6::proc_tech, "Техпроцессы (4)",
         chooserLeftOver<TForm4>(), browsingWithAddAndDelete<TForm4>(), {}},
        {"Справочники", "Администрарование", announce<TForm35>, &TDataModule6::role, "Роли", chooserLeftOver<TForm35>(),
         browsingWithAddAndDelete<TForm35>(), {}},
    };
    for (const MenuRow& row : rows) {
        SCOPED_TRACE(row.item);
        const TForm1::MenuCommand* command = TForm1::find(QString::fromUtf8(row.menu), QString::fromUtf8(row.item));
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(main.enabled(*command));
        // The member pointer picks the row's data set out of the fixture's data module.
        DataSet& list = dm.*row.list;
        for (int showing = 1; showing <= 2; ++showing) {
            SCOPED_TRACE(showing);
            // Leftovers are planted again before the second showing, so each showing must reset
            // them itself.
            if (row.leftOver) row.leftOver(forms);
            clearSent();
            bool shown = false;
            row.announce(ui, [&](Form& f) {
                shown = true;
                EXPECT_EQ(f.Caption, QString::fromUtf8(row.caption));
                EXPECT_TRUE(list.active());
                EXPECT_FALSE(list.isEmpty());
                if (row.shown) row.shown(f);
            });
            EXPECT_TRUE(run([&] { main.onMenu(*command); }));
            ui.verify();
            EXPECT_TRUE(shown);
            // One query per showing: the second showing reads the list again instead of reusing
            // the first.
            EXPECT_EQ(observer.queries().size(), 1) << observer.queries().join(QLatin1Char('\n')).toStdString();
            EXPECT_FALSE(list.active());
            // after checks what the row restores once the window is done.
            if (row.after) row.after(forms);
        }
    }
}

// The stores, the movement log and shipping: each row opens its window with the window's own list
// read for the showing, in the mode the row gives it, and closes the list after it.
TEST_F(MainWindow, StoreAndShippingRowsOpenTheirWindows) {
    struct Row {
        const char* menu;
        const char* item;
        std::function<void(std::function<void(Form&)>)> announce;
        std::function<DataSet&(Forms&)> list;
        std::function<void(Form&)> shown;
    };
    const std::vector<Row> rows = {
        {"Склады", "Склад ГП и заготовок", [&](auto inside) { ui.onShow<TForm50>([=](TForm50& f) { inside(f); }); },
         [](Forms& f) -> DataSet& { return f.get<TForm50>().stock; },
         [](Form& f) { EXPECT_TRUE(static_cast<TForm50&>(f).stock.filtered()); }},
        {"Склады", "Движение", [&](auto inside) { ui.onShow<TForm74>([=](TForm74& f) { inside(f); }); },
         [](Forms& f) -> DataSet& { return f.get<TForm74>().stock; },
         [](Form& f) {
             auto& w = static_cast<TForm74&>(f);
             // The movement log opens with everything ticked, its stock list active and
             // unfiltered, and no warehouse chosen.
             EXPECT_TRUE(w.allTicked && w.stocks.active() && !w.stock.filtered() && !w.warehouse);
         }},
        {"Маркетинг", "Заявки на отгрузку", [&](auto inside) { ui.onShow<TForm67>([=](TForm67& f) { inside(f); }); },
         [](Forms& f) -> DataSet& { return f.get<TForm67>().stock_out; },
         [](Form& f) { EXPECT_EQ(f.Tag, 32); }},
        {"Маркетинг", "Отгрузки", [&](auto inside) { ui.onShow<TForm70>([=](TForm70& f) { inside(f); }); },
         [](Forms& f) -> DataSet& { return f.get<TForm70>().app_spec; },
         [](Form& f) {
             auto& w = static_cast<TForm70&>(f);
             // The shipments window is in mode 0, with all ticked, choosing off and its list
             // unfiltered.
             EXPECT_TRUE(w.Tag == 0 && w.allTicked && !w.chooseEnabled && !w.app_spec.filtered());
         }},
    };
    // These Tags are planted so the rows must set 32 and 0 themselves.
    forms.get<TForm67>().Tag = 50;
    forms.get<TForm70>().Tag = 1;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        const TForm1::MenuCommand* command = TForm1::find(QString::fromUtf8(row.menu), QString::fromUtf8(row.item));
        ASSERT_NE(command, nullptr);
        ASSERT_TRUE(main.enabled(*command));
        bool shown = false;
        row.announce([&](Form& f) {
            shown = true;
            // The list is looked up through the forms each time, since it belongs to the window.
            EXPECT_TRUE(row.list(forms).active());
            EXPECT_FALSE(row.list(forms).isEmpty());
            row.shown(f);
        });
        EXPECT_TRUE(run([&] { main.onMenu(*command); }));
        ui.verify();
        EXPECT_TRUE(shown);
        // The window's list is closed once the command returns.
        EXPECT_FALSE(row.list(forms).active());
    }
}

// The document windows: each row opens its window over a freshly read list and closes the list
// again (the request list also closes the shared stock list).
TEST_F(MainWindow, DocumentRowsOpenTheirListsFreshEachTime) {
    struct Row {
        const char* menu;
        const char* item;
        std::function<void(std::function<void(Form&)>)> announce;
        std::function<DataSet&()> list;
        const char* caption;
        bool closesStock;
    };
    const std::vector<Row> rows = {
        {"Маркетинг", "Заявки в производство", [&](auto inside) { announce<TForm41>(ui, inside); },
         [&]() -> DataSet& { return dm.app_doc; }, "Заявки в производство (41)", true},
        {"Производство", "Номенклатура", [&](auto inside) { announce<TForm46>(ui, inside); },
         [&]() -> DataSet& { return forms.get<TForm46>().app_spec; }, "Текущее производство (46)", false},
        {"Снабжение", "Закупка", [&](auto inside) { announce<TForm60>(ui, inside); },
         [&]() -> DataSet& { return forms.get<TForm60>().purchase_doc; }, "Заявки на закупку (60)", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.item);
        const TForm1::MenuCommand* command = TForm1::find(QString::fromUtf8(row.menu), QString::fromUtf8(row.item));
        ASSERT_NE(command, nullptr);
        for (bool references : {true, false}) {
            // Document rows stay enabled whether or not the references menu is.
            main.referencesEnabled = references;  // the economist's menu as well
            EXPECT_TRUE(main.enabled(*command));
        }
        for (int showing = 1; showing <= 2; ++showing) {
            // The shared stock list is opened before each showing, so whether a row closes it can
            // be observed.
            dm.stock.open();
            clearSent();
            bool shown = false;
            row.announce([&](Form& f) {
                shown = true;
                EXPECT_EQ(f.Caption, QString::fromUtf8(row.caption));
                EXPECT_EQ(f.Tag, 0);
                EXPECT_TRUE(row.list().active());
                EXPECT_FALSE(row.list().isEmpty());
            });
            EXPECT_TRUE(run([&] { main.onMenu(*command); }));
            ui.verify();
            EXPECT_TRUE(shown);
            EXPECT_FALSE(row.list().active());
            // Only the request list row closes the shared stock list.
            EXPECT_EQ(dm.stock.active(), !row.closesStock);
        }
    }
    // After the showings, the request list is sorted newest date first, then by person caption.
    EXPECT_EQ(dm.app_doc.sort(), QStringLiteral("d_date DESC, s_person_caption ASC"));
}

// The menu as the window builds it: captions in order, what is enabled for each role.
TEST_F(MainWindow, MenuBarByRole) {
    TForm1View view(main);
    QStringList titles;
    // The bar's own actions give the seven menu titles, with "Выход" as a direct action after the
    // menus.
    for (QAction* a : view.menuBar->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"Справочники", "Снабжение", "Склады", "Производство", "Маркетинг", "База", "Выход"}));

    auto menu = [&](const QString& title) -> QMenu* {
        for (QAction* a : view.menuBar->actions())
            if (a->text() == title) return a->menu();
        return nullptr;
    };
    auto items = [&](const QString& title) {
        QStringList out;
        // Separators are written as "-" so that they can be compared in order.
        for (QAction* a : menu(title)->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    EXPECT_EQ(items(QStringLiteral("Справочники")),
              (QStringList{"Подразделения", "Персонал", "Должности", "Роли", "Контрагенты", "-", "Вид номенклатуры",
                           "ТМЦ", "Операции", "Техпроцессы", "-", "Администрарование"}));
    EXPECT_EQ(items(QStringLiteral("Производство")), (QStringList{"Номенклатура", "Заявки", "Табель"}));
    EXPECT_EQ(items(QStringLiteral("База")), (QStringList{"Очистить базу"}));

    auto itemEnabled = [&](const QString& title, const QString& item) {
        for (QAction* a : menu(title)->actions())
            if (a->text() == item) return a->isEnabled();
        // An item that is missing fails the test rather than counting as disabled.
        ADD_FAILURE() << item.toStdString();
        return false;
    };
    for (bool references : {true, false}) {
        main.referencesEnabled = references;
        // load applies the role's switch to the already built menu.
        view.load();
        EXPECT_EQ(menu(QStringLiteral("Справочники"))->menuAction()->isEnabled(), references);
        // "Заявки" has no command, so it stays disabled for both roles.
        EXPECT_FALSE(itemEnabled(QStringLiteral("Производство"), QStringLiteral("Заявки")));
        EXPECT_TRUE(itemEnabled(QStringLiteral("Производство"), QStringLiteral("Табель")));
        EXPECT_TRUE(itemEnabled(QStringLiteral("База"), QStringLiteral("Очистить базу")));
        EXPECT_TRUE(menu(QStringLiteral("Производство"))->menuAction()->isEnabled());
    }
    // The version timer runs every 30 000 ms from the moment the view is built.
    EXPECT_EQ(view.versionTimer.interval(), 30000);
    EXPECT_TRUE(view.versionTimer.isActive());
}

// Esc, the frame's close button and "Выход" all close the window the same way.
TEST_F(MainWindow, ExitClosesTheWindow) {
    TForm1View view(main);
    // "Выход" is the last action on the bar.
    QAction* exit = view.menuBar->actions().back();
    ASSERT_EQ(exit->text(), QStringLiteral("Выход"));
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Выход", [&] { exit->trigger(); }},
        {"Esc",
         [&] {
             // Esc is sent as a real key event to the window.
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&view, &esc);
         }},
        {"frame", [&] { view.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        view.show();
        ASSERT_TRUE(view.isVisible());
        leave();
        EXPECT_FALSE(view.isVisible());
        // Closing the main window does not end the program.
        EXPECT_FALSE(login.programEnded);
        // Leaving sends no statement.
        EXPECT_TRUE(sent().isEmpty());
    }
}

}  // namespace
