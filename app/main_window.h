#pragma once
// The main window "QOR.ERP": the menu that opens every working window, the database reset and the
// 30-second version check.
#include <QString>
#include <vector>

#include "data/form.h"
#include "data/statement.h"

class TForm1 : public Form {
    QOR_FORM(TForm1)
public:
    explicit TForm1(Forms& forms);

    // Filled by the version check.
    int buildDate = 0, buildTime = 0;
    // "Справочники" (off for the acceptor and economist roles).
    bool referencesEnabled = true;

    // The menu in its order. A row without an item is a separator, a row without a menu a command on
    // the menu bar itself. The main window's own rows name their command here; every other row's
    // command is registered by the folder of the window it opens (data/subsystems.h). A row without
    // a command ("Производство" → "Заявки", or one whose window does not exist yet) is shown disabled.
    struct MenuCommand {
        QString menu, item;
        void (TForm1::*own)() = nullptr;
        bool separator() const { return item.isEmpty(); }
    };
    static const std::vector<MenuCommand>& menuCommands();
    // True when the row has a command, its own or a folder's.
    static bool hasCommand(const MenuCommand& c);
    bool enabled(const MenuCommand& c) const;
    bool menuEnabled(const QString& menu) const;
    // The row with this menu and item, or nullptr.
    static const MenuCommand* find(const QString& menu, const QString& item);
    // Runs the row's command.
    void onMenu(const MenuCommand& c);

    // "База"
    void onResetDatabase();     // "Очистить базу"
    // "Выход" (and Esc)
    void onExit();

    // Every 30 s, from creation on.
    void onVersionTimer();
};

// The script of "Очистить базу": empties production, shop-floor, stock and purchasing data and
// zeroes cost prices; reference data stays.
sql::Statement resetDatabaseScript();
