// What the routing folder registers with the program (see data/subsystems.h).
#include "data/subsystems.h"
#include "routing/operation_card.h"
#include "routing/operation_type_card.h"
#include "routing/operation_type_list.h"
#include "routing/tech_process.h"
#include "routing/tech_process_list.h"

void qor_logic_routing(Subsystems& s) {
    s.window<TForm4>(30);
    s.window<TForm8>(60);
    s.window<TForm9>(70);
    s.window<TForm10>(80);
    s.window<TForm33>(200);
    // The catalogue's "..." cell opens the tech processes of its item.
    s.provide<ItemTechProcesses, TForm4>();

    s.menuShows<TForm8>(QStringLiteral("Справочники"), QStringLiteral("Операции"));
    s.menuShows<TForm4>(QStringLiteral("Справочники"), QStringLiteral("Техпроцессы"));
}
