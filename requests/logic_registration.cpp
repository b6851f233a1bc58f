// What the production-requests folder registers with the program (see data/subsystems.h).
#include "data/subsystems.h"
#include "requests/current_production.h"
#include "requests/request_card.h"
#include "requests/request_line_card.h"
#include "requests/request_lines.h"
#include "requests/request_list.h"

void qor_logic_requests(Subsystems& s) {
    s.window<TForm41>(280);
    s.window<TForm42>(290);
    s.window<TForm43>(300);
    s.window<TForm44>(310);
    s.window<TForm46>(330);

    // Current production over its own query.
    s.menuShows<TForm46>(QStringLiteral("Производство"), QStringLiteral("Номенклатура"));
    // The list sorted by date and employee.
    s.menuShows<TForm41>(QStringLiteral("Маркетинг"), QStringLiteral("Заявки в производство"));
}
