#include "role_list_view.h"

TForm32View::TForm32View(TForm32& logic, QWidget* parent)
    : ListFormView(logic,
                   {{QStringLiteral("Наименование"), QStringLiteral("s_caption"), Qt::AlignLeft | Qt::AlignVCenter, 260},
                    {QStringLiteral("Системное имя"), QStringLiteral("s_name"), Qt::AlignLeft | Qt::AlignVCenter, 200}},
                   parent) {
    grid->setMinimumSize(500, 320);
    fixBorder();
}

TForm35View::TForm35View(TForm35& logic, QWidget* parent)
    : ListFormView(logic,
                   {{QStringLiteral("Наименование"), QStringLiteral("s_caption"), Qt::AlignLeft | Qt::AlignVCenter, 200},
                    {QStringLiteral("Системное имя"), QStringLiteral("s_name"), Qt::AlignLeft | Qt::AlignVCenter, 140},
                    dateColumn(QStringLiteral("Дата начала"), QStringLiteral("d_begin")),
                    dateColumn(QStringLiteral("Дата оконч."), QStringLiteral("d_end")),
                    {QStringLiteral("Активна"), QStringLiteral("yesno"), Qt::AlignCenter, 70}},
                   parent) {
    fixBorder();
}
