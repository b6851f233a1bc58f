#include "person_list_view.h"

TForm5View::TForm5View(TForm5& logic, QWidget* parent)
    : ListFormView(logic,
                   {{QStringLiteral("ФИО"), QStringLiteral("s_caption"), Qt::AlignLeft | Qt::AlignVCenter, 240},
                    {QStringLiteral("Должность"), QStringLiteral("s_staffpos"), Qt::AlignLeft | Qt::AlignVCenter, 160},
                    {QStringLiteral("Подразделение"), QStringLiteral("s_department"), Qt::AlignLeft | Qt::AlignVCenter, 160},
                    {QStringLiteral("Роль"), QStringLiteral("s_role"), Qt::AlignLeft | Qt::AlignVCenter, 120}},
                   parent) {
    fixBorder();
}
