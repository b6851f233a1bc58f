/*
 * The department list's grid columns; their widths of 220+300+180+120 add up to 820, so with the
 * extra 40 the minimum grid width is 860.
 */
#include "department_list_view.h"

TForm30View::TForm30View(TForm30& logic, QWidget* parent)
    : ListFormView(logic,
                   {textColumn(QStringLiteral("Наименование"), QStringLiteral("s_caption"), 220),
                    textColumn(QStringLiteral("Примечание"), QStringLiteral("s_description"), 300),
                    textColumn(QStringLiteral("Род.  подразделение"), QStringLiteral("s_parent"), 180),
                    textColumn(QStringLiteral("Тип склада"), QStringLiteral("s_type"), 120)},
                   parent) {
    fixBorder();
}
