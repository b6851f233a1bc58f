#include "department_list_view.h"

TForm30View::TForm30View(TForm30& logic, QWidget* parent)
    : ListFormView(logic,
                   {{QStringLiteral("Наименование"), QStringLiteral("s_caption"), Qt::AlignLeft | Qt::AlignVCenter, 220},
                    {QStringLiteral("Примечание"), QStringLiteral("s_description"), Qt::AlignLeft | Qt::AlignVCenter, 200},
                    {QStringLiteral("Род.  подразделение"), QStringLiteral("s_parent"), Qt::AlignLeft | Qt::AlignVCenter, 180},
                    {QStringLiteral("Тип склада"), QStringLiteral("s_type"), Qt::AlignLeft | Qt::AlignVCenter, 120}},
                   parent) {
    fixBorder();
}
