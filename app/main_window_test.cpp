#include "app/main_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "app/login.h"
#include "app/main_window_view.h"
#include "data/datamodule.h"
#include "shopfloor/journal.h"
#include "test_db.h"

namespace {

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
const QStringList kKept = {"cmn_department.department", "cmn_contractor.person", "cmn_contractor.jur_person",
                           "cmn_inventory_items.inventory_items", "mnf_proc_tech.proc_tech",
                           "mnf_operation.operation", "mnf_operation.operation_type", "adm_role.roles",
                           "hrms_staffpos.staffpos", "public.ver"};

TEST_F(MainWindow, ResetAnsweredNoChangesNothing) {
    const int records = count(QStringLiteral("accounts_dep.smena"));
    ASSERT_GT(records, 0);
    ui.expectQuestion(QStringLiteral("Очистить базу?"), QStringLiteral("Ошибка"), Icon::Error, false);
    EXPECT_TRUE(forms.run([&] { main.onResetDatabase(); }));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(count(QStringLiteral("accounts_dep.smena")), records);
    EXPECT_FALSE(login.programEnded);
}

TEST_F(MainWindow, ResetEmptiesTransactionsKeepsReferencesAndEnds) {
    std::map<QString, int> before;
    for (const QString& t : kEmptied + kKept) before[t] = count(t);
    for (const QString& t : kEmptied) ASSERT_GT(before[t], 0) << t.toStdString() << " has no demo rows";
    ASSERT_GT(count(QStringLiteral("cmn_inventory_items.inventory_items where cost_price <> 0")), 0);

    ui.expectQuestion(QStringLiteral("Очистить базу?"), QStringLiteral("Ошибка"), Icon::Error, true);
    EXPECT_TRUE(forms.run([&] { main.onResetDatabase(); }));

    EXPECT_EQ(sent(), QStringList{QStringLiteral(
                          "SELECT truncate_tables('mnf_app');\ntruncate table mnf_proc_tech.tp_operation;truncate table "
                          "accounts_dep.smena;truncate table accounts_dep.h_tabel;truncate table "
                          "accounts_dep.person_temp;SELECT truncate_tables('stk_stocks');SELECT "
                          "truncate_tables('stk_purchase');update cmn_inventory_items.inventory_items set cost_price =0;")});
    EXPECT_EQ(observer.entries.front().carrier, QStringLiteral("Control"));
    for (const QString& t : kEmptied) EXPECT_EQ(count(t), 0) << t.toStdString();
    for (const QString& t : kKept) EXPECT_EQ(count(t), before[t]) << t.toStdString();
    EXPECT_EQ(count(QStringLiteral("cmn_inventory_items.inventory_items where cost_price <> 0")), 0);
    EXPECT_TRUE(login.programEnded);
}

TEST_F(MainWindow, TimerRunsTheVersionCheck) {
    login.build = {20240101, 0};
    exec(QStringLiteral("update ver set d=20990101, t=0"));
    ui.expectError(kVersionMismatch);
    EXPECT_TRUE(forms.run([&] { main.onVersionTimer(); }));
    EXPECT_TRUE(login.programEnded);
    EXPECT_TRUE(login.closeTimerOn);
}

TEST_F(MainWindow, JournalCommandOpensTheJournal) {
    dm.Smena1.setParam(QStringLiteral("OK"), QStringLiteral("ta"));
    for (int k = 2; k <= 4; ++k) dm.smena(k).setParam(QStringLiteral("OK"), QStringLiteral("ta"));
    ui.onShow<TForm45>();
    const TForm1::MenuCommand* journal = TForm1::find(QStringLiteral("Производство"), QStringLiteral("Табель"));
    ASSERT_NE(journal, nullptr);
    EXPECT_TRUE(forms.run([&] { (main.*journal->run)(); }));
}

// The menu as the window builds it: captions in order, what is enabled for each role.
TEST_F(MainWindow, MenuBarByRole) {
    TForm1View view(main);
    QStringList titles;
    for (QAction* a : view.menuBar->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"Справочники", "Снабжение", "Склады", "Производство", "Маркетинг", "База", "Выход"}));

    auto menu = [&](const QString& title) -> QMenu* {
        for (QAction* a : view.menuBar->actions())
            if (a->text() == title) return a->menu();
        return nullptr;
    };
    auto items = [&](const QString& title) {
        QStringList out;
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
        ADD_FAILURE() << item.toStdString();
        return false;
    };
    for (bool references : {true, false}) {
        main.referencesEnabled = references;
        view.load();
        EXPECT_EQ(menu(QStringLiteral("Справочники"))->menuAction()->isEnabled(), references);
        EXPECT_FALSE(itemEnabled(QStringLiteral("Производство"), QStringLiteral("Заявки")));
        EXPECT_TRUE(itemEnabled(QStringLiteral("Производство"), QStringLiteral("Табель")));
        EXPECT_TRUE(itemEnabled(QStringLiteral("База"), QStringLiteral("Очистить базу")));
        EXPECT_TRUE(menu(QStringLiteral("Производство"))->menuAction()->isEnabled());
    }
    EXPECT_EQ(view.versionTimer.interval(), 30000);
    EXPECT_TRUE(view.versionTimer.isActive());
}

// Esc, the frame's close button and "Выход" all close the window the same way.
TEST_F(MainWindow, ExitClosesTheWindow) {
    TForm1View view(main);
    view.show();
    QAction* exit = view.menuBar->actions().back();
    ASSERT_EQ(exit->text(), QStringLiteral("Выход"));
    exit->trigger();
    EXPECT_FALSE(view.isVisible());
    EXPECT_FALSE(login.programEnded);
}

}  // namespace
