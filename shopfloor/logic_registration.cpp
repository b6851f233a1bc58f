// What the shop-floor folder registers with the program (see data/subsystems.h).
#include "data/subsystems.h"
#include "shopfloor/journal.h"
#include "shopfloor/work_record.h"

void qor_logic_shopfloor(Subsystems& s) {
    s.window<TForm11>(90);
    s.window<TForm45>(320);

    // The journal prepares itself when it opens.
    s.menu(QStringLiteral("Производство"), QStringLiteral("Табель"), [](Forms& f) { f.ui().showModal(f.get<TForm45>()); });
}
