#include "position_list_view.h"

TForm26View::TForm26View(TForm26& logic, QWidget* parent)
    : ListFormView(logic,
                   {{QStringLiteral("Наименование"), QStringLiteral("s_caption"), Qt::AlignLeft | Qt::AlignVCenter, 220},
                    {QStringLiteral("Описание"), QStringLiteral("s_description"), Qt::AlignLeft | Qt::AlignVCenter, 240},
                    {QStringLiteral("Подразделение"), QStringLiteral("s_dep"), Qt::AlignLeft | Qt::AlignVCenter, 180}},
                   parent) {
    fixBorder();
}
