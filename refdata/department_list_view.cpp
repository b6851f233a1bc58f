#include "department_list_view.h"

TForm30View::TForm30View(TForm30& logic, QWidget* parent)
    : ListFormView(logic,
                   {column(QStringLiteral("Наименование"), QStringLiteral("s_caption"), 220),
                    column(QStringLiteral("Примечание"), QStringLiteral("s_description"), 200),
                    column(QStringLiteral("Род.  подразделение"), QStringLiteral("s_parent"), 180),
                    column(QStringLiteral("Тип склада"), QStringLiteral("s_type"), 120)},
                   parent) {
    fixBorder();
}
