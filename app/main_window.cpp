#include "main_window.h"

#include "app/login.h"
#include "catalogue/item_list.h"
#include "catalogue/kind_list.h"
#include "data/datamodule.h"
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
#include "stock/demand.h"
#include "stock/raw_store.h"

TForm1::TForm1(Forms& f) : Form(f, QStringLiteral("QOR.ERP")) {}

const std::vector<TForm1::MenuCommand>& TForm1::menuCommands() {
    // Wiring a window: write its command below and set `built` in its row.
    static const std::vector<MenuCommand> commands = {
        {"Справочники", "Подразделения", &TForm1::onDepartments, true},
        {"Справочники", "Персонал", &TForm1::onPersonnel, true},
        {"Справочники", "Должности", &TForm1::onPositions, true},
        {"Справочники", "Роли", &TForm1::onRoles, true},
        {"Справочники", "Контрагенты", &TForm1::onContractors, true},
        {"Справочники", "", nullptr, false},
        {"Справочники", "Вид номенклатуры", &TForm1::onNomenclatureKinds, true},
        {"Справочники", "ТМЦ", &TForm1::onItems, true},
        {"Справочники", "Операции", &TForm1::onOperationTypes, true},
        {"Справочники", "Техпроцессы", &TForm1::onTechProcesses, true},
        {"Справочники", "", nullptr, false},
        {"Справочники", "Администрарование", &TForm1::onAdministration, true},
        {"Снабжение", "Потребность", &TForm1::onDemand, true},
        {"Снабжение", "Закупка", &TForm1::onPurchasing, true},
        {"Склады", "Склад сырья и заготовок", &TForm1::onRawStore, true},
        {"Склады", "Склад ГП и заготовок", &TForm1::onFinishedStore, true},
        {"Склады", "Движение", &TForm1::onMovements, true},
        {"Производство", "Номенклатура", &TForm1::onCurrentProduction, true},
        {"Производство", "Заявки", nullptr, false},  // never enabled
        {"Производство", "Табель", &TForm1::onJournal, true},
        {"Маркетинг", "Заявки в производство", &TForm1::onRequests, true},
        {"Маркетинг", "Заявки на отгрузку", &TForm1::onShipmentRequests, true},
        {"Маркетинг", "Отгрузки", &TForm1::onShipments, true},
        {"База", "Очистить базу", &TForm1::onResetDatabase, true},
        {"", "Выход", &TForm1::onExit, true},  // on the menu bar itself
    };
    return commands;
}

bool TForm1::menuEnabled(const QString& menu) const {
    return menu != QStringLiteral("Справочники") || referencesEnabled;
}

bool TForm1::enabled(const MenuCommand& c) const { return c.run && c.built && menuEnabled(c.menu); }

const TForm1::MenuCommand* TForm1::find(const QString& menu, const QString& item) {
    for (const MenuCommand& c : menuCommands())
        if (c.menu == menu && c.item == item) return &c;
    return nullptr;
}

// The reference lists open their shared list for the showing and close it after it.
void TForm1::onDepartments() { forms.get<TForm30>().showFromMenu(); }
void TForm1::onPersonnel() { forms.get<TForm5>().showFromMenu(); }
void TForm1::onPositions() { forms.get<TForm26>().showFromMenu(); }
void TForm1::onRoles() { forms.get<TForm32>().showFromMenu(); }
// Its "Добавить" and "Удалить" shown, the check box "Заявки" hidden while shown from here.
void TForm1::onContractors() { forms.get<TForm34>().showFromMenu(); }
void TForm1::onAdministration() { forms.get<TForm35>().showFromMenu(); }
// The catalogue and the routings.
void TForm1::onNomenclatureKinds() { forms.get<TForm28>().showFromMenu(); }
void TForm1::onItems() { forms.get<TForm3>().showFromMenu(); }
void TForm1::onOperationTypes() { forms.get<TForm8>().showFromMenu(); }
void TForm1::onTechProcesses() { forms.get<TForm4>().showFromMenu(); }

// The stores and the demand read their lists for the showing and close them after it.
void TForm1::onDemand() { forms.get<TForm59>().showFromMenu(); }
void TForm1::onRawStore() { forms.get<TForm36>().showFromMenu(); }

// Purchase requests over the window's own list.
void TForm1::onPurchasing() { forms.get<TForm60>().showFromMenu(); }

// Production requests: the list sorted by date and employee; current production over its own query.
void TForm1::onRequests() { forms.get<TForm41>().showFromMenu(); }
void TForm1::onCurrentProduction() { forms.get<TForm46>().showFromMenu(); }

// The stores, the movement log and shipping open their own lists for the showing.
void TForm1::onFinishedStore() { forms.get<TForm50>().showFromMenu(); }
void TForm1::onMovements() { forms.get<TForm74>().showFromMenu(); }
void TForm1::onShipmentRequests() { forms.get<TForm67>().showFromMenu(); }
void TForm1::onShipments() { forms.get<TForm70>().showFromMenu(); }

// The journal prepares itself when it opens.
void TForm1::onJournal() { ui().showModal(forms.get<TForm45>()); }

sql::Statement resetDatabaseScript() {
    return sql::statement(
        "SELECT truncate_tables('mnf_app');\n"
        "truncate table mnf_proc_tech.tp_operation;truncate table accounts_dep.smena;truncate table "
        "accounts_dep.h_tabel;truncate table accounts_dep.person_temp;SELECT truncate_tables('stk_stocks');SELECT "
        "truncate_tables('stk_purchase');update cmn_inventory_items.inventory_items set cost_price =0;");
}

void TForm1::onResetDatabase() {
    if (!ui().ask(QStringLiteral("Очистить базу?"), QStringLiteral("Ошибка"), Icon::Error)) return;
    dm().control(resetDatabaseScript());
    dm().Control.close();
    forms.get<TForm23>().endProgram();
}

void TForm1::onExit() { close(); }

void TForm1::onVersionTimer() { forms.get<TForm23>().versionCheck(); }
