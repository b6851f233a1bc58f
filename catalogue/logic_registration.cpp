// What the catalogue folder registers with the program (see data/subsystems.h).
#include "catalogue/item_card.h"
#include "catalogue/item_list.h"
#include "catalogue/item_picker.h"
#include "catalogue/kind_card.h"
#include "catalogue/kind_list.h"
#include "data/subsystems.h"

// Registers the five catalogue windows with their numbers. The kind list and the ТМЦ catalogue get
// entries in the Справочники menu.
void qor_logic_catalogue(Subsystems& s) {
    s.window<TForm3>(20);
    s.window<TForm7>(50);
    s.window<TForm28>(150);
    s.window<TForm29>(160);
    s.window<TForm303>(380);

    s.menuShows<TForm28>(QStringLiteral("Справочники"), QStringLiteral("Вид номенклатуры"));
    s.menuShows<TForm3>(QStringLiteral("Справочники"), QStringLiteral("ТМЦ"));
}
