#include "person_list_view.h"

TForm5View::TForm5View(TForm5& logic, QWidget* parent)
    : ListFormView(logic,
                   {column(QStringLiteral("ФИО"), QStringLiteral("s_caption"), 240),
                    column(QStringLiteral("Должность"), QStringLiteral("s_staffpos"), 160),
                    column(QStringLiteral("Подразделение"), QStringLiteral("s_department"), 160),
                    column(QStringLiteral("Роль"), QStringLiteral("s_role"), 120)},
                   parent) {
    fixBorder();
}
