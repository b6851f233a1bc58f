// What the purchasing folder registers with the program (see data/subsystems.h).
#include "data/subsystems.h"
#include "purchasing/purchase_card.h"
#include "purchasing/purchase_line_card.h"
#include "purchasing/purchase_lines.h"
#include "purchasing/purchase_list.h"
#include "purchasing/purchase_value_card.h"

void qor_logic_purchasing(Subsystems& s) {
    s.window<TForm60>(430);
    s.window<TForm61>(440);
    s.window<TForm62>(450);
    s.window<TForm63>(460);
    s.window<TForm66>(480);

    // Purchase requests over the window's own list.
    s.menuShows<TForm60>(QStringLiteral("Снабжение"), QStringLiteral("Закупка"));
}
