/*
 * Lays out the positions list with name, description and the department caption from `s_dep`,
 * which the list takes from the joined department table.
 */
#include "position_list_view.h"

TForm26View::TForm26View(TForm26& logic, QWidget* parent)
    : ListFormView(logic,
                   {textColumn(QStringLiteral("Наименование"), QStringLiteral("s_caption"), 300),
                    textColumn(QStringLiteral("Описание"), QStringLiteral("s_description"), 240),
                    textColumn(QStringLiteral("Подразделение"), QStringLiteral("s_dep"), 200)},
                   parent) {
    fixBorder();
}
