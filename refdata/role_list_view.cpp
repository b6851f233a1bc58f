/*
 * Lays out both role lists over `role`. The read-only one shows name and system name; the
 * administration one adds both dates and the active column.
 */
#include "role_list_view.h"

TForm32View::TForm32View(TForm32& logic, QWidget* parent)
    : ListFormView(logic,
                   {textColumn(QStringLiteral("Наименование"), QStringLiteral("s_caption"), 260),
                    textColumn(QStringLiteral("Системное имя"), QStringLiteral("s_name"), 200)},
                   parent) {
    fixBorder();
}

// d_begin and d_end are shown as dates, while "Активна" reads the centred yesno column rather than
// b_active.
TForm35View::TForm35View(TForm35& logic, QWidget* parent)
    : ListFormView(logic,
                   {textColumn(QStringLiteral("Наименование"), QStringLiteral("s_caption"), 200),
                    textColumn(QStringLiteral("Системное имя"), QStringLiteral("s_name"), 140),
                    dateColumn(QStringLiteral("Дата начала"), QStringLiteral("d_begin")),
                    dateColumn(QStringLiteral("Дата оконч."), QStringLiteral("d_end")),
                    centredColumn(QStringLiteral("Активна"), QStringLiteral("yesno"), 70)},
                   parent) {
    fixBorder();
}
