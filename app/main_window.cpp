/*
 * Implements the main window's logic. A fixed, ordered menu table is built once. Rows are looked
 * up by menu and item caption, and each row is enabled or not. A chosen row runs either a member
 * of this class or a command registered for that caption in Subsystems. The file also holds the
 * confirmed database reset, which ends the program through the login form, and the timer tick that
 * hands the version check to the login form.
 */
#include "main_window.h"

#include "app/login.h"
#include "data/datamodule.h"
#include "data/subsystems.h"

TForm1::TForm1(Forms& f) : Form(f, QStringLiteral("QOR.ERP")) {}

const std::vector<TForm1::MenuCommand>& TForm1::menuCommands() {
    // A function-local static is built on the first call, and the reference it returns stays
    // valid, so find can hand out pointers into it.
    static const std::vector<MenuCommand> commands = {
        {"Справочники", "Подразделения"},
        {"Справочники", "Персонал"},
        {"Справочники", "Должности"},
        {"Справочники", "Роли"},
        {"Справочники", "Контрагенты"},
        {"Справочники", ""},
        {"Справочники", "Вид номенклатуры"},
        {"Справочники", "ТМЦ"},
        {"Справочники", "Операции"},
        {"Справочники", "Техпроцессы"},
        {"Справочники", ""},
        {"Справочники", "Администрарование"},
        {"Снабжение", "Потребность"},
        {"Снабжение", "Закупка"},
        {"Склады", "Склад сырья и заготовок"},
        {"Склады", "Склад ГП и заготовок"},
        {"Склады", "Движение"},
        {"Производство", "Номенклатура"},
        {"Производство", "Заявки"},  // never enabled
        {"Производство", "Табель"},
        {"Маркетинг", "Заявки в производство"},
        {"Маркетинг", "Заявки на отгрузку"},
        {"Маркетинг", "Отгрузки"},
        {"База", "Очистить базу", &TForm1::onResetDatabase},
        {"", "Выход", &TForm1::onExit},  // on the menu bar itself
    };
    return commands;
}

bool TForm1::hasCommand(const MenuCommand& c) {
    // Separator rows never count. Rows with their own member always count. Any other row counts
    // only if Subsystems has a command under exactly this menu and item caption.
    return !c.separator() && (c.own || Subsystems::all().menuCommand(c.menu, c.item));
}

bool TForm1::menuEnabled(const QString& menu) const {
    // Only the "Справочники" menu depends on referencesEnabled. Every other menu name, including
    // the empty one of "Выход", is always enabled.
    return menu != QStringLiteral("Справочники") || referencesEnabled;
}

bool TForm1::enabled(const MenuCommand& c) const { return hasCommand(c) && menuEnabled(c.menu); }

// A linear search that returns the first match. Asking for an empty item returns that menu's first
// separator.
const TForm1::MenuCommand* TForm1::find(const QString& menu, const QString& item) {
    for (const MenuCommand& c : menuCommands())
        if (c.menu == menu && c.item == item) return &c;
    return nullptr;
}

void TForm1::onMenu(const MenuCommand& c) {
    // The row's own member wins. Otherwise the Subsystems command gets the forms, and a row with
    // neither does nothing.
    if (c.own) (this->*c.own)();
    else if (const Subsystems::Command* run = Subsystems::all().menuCommand(c.menu, c.item)) (*run)(forms);
}

sql::Statement resetDatabaseScript() {
    return sql::statement(
        "SELECT truncate_tables('mnf_app');\n"
        "truncate table mnf_proc_tech.tp_operation;truncate table accounts_dep.smena;truncate table "
        "accounts_dep.h_tabel;truncate table accounts_dep.person_temp;SELECT truncate_tables('stk_stocks');SELECT "
        "truncate_tables('stk_purchase');update cmn_inventory_items.inventory_items set cost_price =0;");
}

void TForm1::onResetDatabase() {
    // A "no" answer returns before anything is sent to the database.
    if (!ui().ask(QStringLiteral("Очистить базу?"), QStringLiteral("Ошибка"), Icon::Error)) return;
    dm().control(resetDatabaseScript());
    // Control is closed after the script and before the program ends.
    dm().Control.close();
    forms.get<TForm23>().endProgram();
}

void TForm1::onExit() { close(); }

void TForm1::onVersionTimer() { forms.get<TForm23>().versionCheck(); }
