// What the reference-data folder registers with the program (see data/subsystems.h).
#include "data/subsystems.h"
#include "refdata/contractor_card.h"
#include "refdata/contractor_list.h"
#include "refdata/department_card.h"
#include "refdata/department_list.h"
#include "refdata/person_card.h"
#include "refdata/person_list.h"
#include "refdata/position_card.h"
#include "refdata/position_list.h"
#include "refdata/role_admin.h"
#include "refdata/role_card.h"
#include "refdata/role_list.h"

// Registers each reference-data form type with `s` under its own number, cards included, and then
// binds items of the "Справочники" menu to the lists; the cards TForm2, TForm27 and TForm58 get no
// menu item and are opened through their lists' add and change commands.
void qor_logic_refdata(Subsystems& s) {
    s.window<TForm2>(10);
    s.window<TForm5>(40);
    s.window<TForm14>(120);
    s.window<TForm26>(130);
    s.window<TForm27>(140);
    s.window<TForm30>(170);
    s.window<TForm31>(180);
    s.window<TForm32>(190);
    s.window<TForm34>(210);
    s.window<TForm35>(220);
    s.window<TForm58>(410);

    s.menuShows<TForm30>(QStringLiteral("Справочники"), QStringLiteral("Подразделения"));
    s.menuShows<TForm5>(QStringLiteral("Справочники"), QStringLiteral("Персонал"));
    s.menuShows<TForm26>(QStringLiteral("Справочники"), QStringLiteral("Должности"));
    s.menuShows<TForm32>(QStringLiteral("Справочники"), QStringLiteral("Роли"));
    // Its "Добавить" and "Удалить" shown, the check box "Заявки" hidden while shown from here.
    s.menuShows<TForm34>(QStringLiteral("Справочники"), QStringLiteral("Контрагенты"));
    // "Роли" and "Администрарование" both show lists over the same `role` set: TForm32 only reads
    // and searches it, while TForm35 adds and changes roles and has neither search nor delete.
    s.menuShows<TForm35>(QStringLiteral("Справочники"), QStringLiteral("Администрарование"));
}
