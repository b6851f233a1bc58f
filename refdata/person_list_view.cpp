/*
 * Lays out the personnel list in four text columns with fixed widths (name, position, department
 * and role), each read from the `workers` row by column name.
 */
#include "person_list_view.h"

TForm5View::TForm5View(TForm5& logic, QWidget* parent)
    : ListFormView(logic,
                   {textColumn(QStringLiteral("ФИО"), QStringLiteral("s_caption"), 240),
                    textColumn(QStringLiteral("Должность"), QStringLiteral("s_staffpos"), 290),
                    textColumn(QStringLiteral("Подразделение"), QStringLiteral("s_department"), 220),
                    textColumn(QStringLiteral("Роль"), QStringLiteral("s_role"), 120)},
                   parent) {
    fixBorder();
}
