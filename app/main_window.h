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
    // the menu bar itself; "Производство" → "Заявки" has no command at all. `built` is false while the row's window does not exist yet: the row is shown
    // disabled until its window is wired in.
    struct MenuCommand {
        QString menu, item;
        void (TForm1::*run)() = nullptr;
        bool built = false;
        bool separator() const { return item.isEmpty(); }
    };
    static const std::vector<MenuCommand>& menuCommands();
    bool enabled(const MenuCommand& c) const;
    bool menuEnabled(const QString& menu) const;
    // The row with this menu and item, or nullptr.
    static const MenuCommand* find(const QString& menu, const QString& item);

    // "Справочники"
    void onDepartments();       // "Подразделения"
    void onPersonnel();         // "Персонал"
    void onPositions();         // "Должности"
    void onRoles();             // "Роли"
    void onContractors();       // "Контрагенты"
    void onNomenclatureKinds(); // "Вид номенклатуры"
    void onItems();             // "ТМЦ"
    void onOperationTypes();    // "Операции"
    void onTechProcesses();     // "Техпроцессы"
    void onAdministration();    // "Администрарование"
    // "Снабжение"
    void onDemand();            // "Потребность"
    void onPurchasing();        // "Закупка"
    // "Склады"
    void onRawStore();          // "Склад сырья и заготовок"
    void onFinishedStore();     // "Склад ГП и заготовок"
    void onMovements();         // "Движение"
    // "Производство"
    void onCurrentProduction(); // "Номенклатура"
    void onJournal();           // "Табель"
    // "Маркетинг"
    void onRequests();          // "Заявки в производство"
    void onShipmentRequests();  // "Заявки на отгрузку"
    void onShipments();         // "Отгрузки"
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
