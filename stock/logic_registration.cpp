// What the stores folder registers with the program (see data/subsystems.h).
#include "data/subsystems.h"
#include "stock/demand.h"
#include "stock/issue.h"
#include "stock/launch.h"
#include "stock/purchase_line_picker.h"
#include "stock/raw_store.h"
#include "stock/receipt_line_card.h"
#include "stock/receipt_lines.h"
#include "stock/receipt_order_card.h"
#include "stock/receipt_orders.h"
#include "stock/reserve.h"

void qor_logic_stock(Subsystems& s) {
    s.window<TForm36>(230);
    s.window<TForm37>(240);
    s.window<TForm38>(250);
    s.window<TForm39>(260);
    s.window<TForm40>(270);
    s.window<TForm47>(340);
    s.window<TForm48>(350);
    s.window<TForm59>(420);
    s.window<TForm65>(470);
    s.window<TForm72>(540);

    // The store and the demand read their lists for the showing and close them after it.
    s.menuShows<TForm59>(QStringLiteral("Снабжение"), QStringLiteral("Потребность"));
    s.menuShows<TForm36>(QStringLiteral("Склады"), QStringLiteral("Склад сырья и заготовок"));
}
