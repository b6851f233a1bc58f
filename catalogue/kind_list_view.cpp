/*
 * Lays out the kind list window: name and department columns over the logic's list, with the "..."
 * cell last. Below them come Добавить as the default button, Изменить, Удалить, a search box bound
 * to logic.search, and Выход. Activating a row edits it.
 */
#include "catalogue/kind_list_view.h"

TForm28View::TForm28View(TForm28& logic, QWidget* parent)
    : ListWindowView(logic, logic.list(),
                     {textColumn(QStringLiteral("Наименование"), QStringLiteral("s_caption"), 260),
                      textColumn(QStringLiteral("Подразделение"), QStringLiteral("s_department"), 220),
                      cellButtonColumn()},
                     parent) {
    grid->setMinimumSize(540, 360);
    QPushButton* add = addCommand(QStringLiteral("Добавить"), [&logic] { logic.onAdd(); });
    add->setDefault(true);
    addCommand(QStringLiteral("Изменить"), [&logic] { logic.onEdit(); });
    addCommand(QStringLiteral("Удалить"), [&logic] { logic.onDelete(); });
    addSearchBox(logic.search, [&logic] { logic.onSearch(); });
    addExit();
    onRowActivated([&logic] { logic.onEdit(); });
    onCellButton([&logic] { logic.onItems(); });
    fixBorder();
}
