#include "requests/request_list_view.h"

#include <QDateTime>

#include "requests/request_lines.h"

GridColumn dateShownColumn(const QString& title, const QString& field, int width) {
    GridColumn c = centredColumn(title, field, width);
    c.format = dateShown;
    return c;
}

GridColumn dateTimeShownColumn(const QString& title, const QString& field, int width) {
    GridColumn c = centredColumn(title, field, width);
    c.format = [](const QString& stored) {
        const QDateTime t = QDateTime::fromString(stored.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : dateShown(stored);
    };
    return c;
}

TForm41View::TForm41View(TForm41& logic, QWidget* parent)
    : ListWindowView(logic, logic.list(),
                     {centredColumn(QStringLiteral("№ заявки"), QStringLiteral("id"), 70),
                      textColumn(QStringLiteral("Исполнитель"), QStringLiteral("s_person_caption"), 230),
                      textColumn(QStringLiteral("Контрагент"), QStringLiteral("s_jp_caption"), 260),
                      dateShownColumn(QStringLiteral("Дата пр-ва"), QStringLiteral("d_mnf")),
                      dateShownColumn(QStringLiteral("Дата отгруз."), QStringLiteral("d_out")),
                      dateTimeShownColumn(QStringLiteral("Дата заведения"), QStringLiteral("d_date")),
                      centredColumn(QStringLiteral("Статус"), QStringLiteral("s_state"), 100),
                      cellButtonColumn()},
                     parent),
      f_(logic) {
    grid->setMinimumSize(1010, 420);
    addButton = addCommand(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    editButton = addCommand(QStringLiteral("Изменить"), [this] { f_.onEdit(); });
    deleteButton = addCommand(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    addExit();
    onRowActivated([this] { f_.onOpenLines(); });
    onCellButton([this] { f_.onOpenLines(); });
    fixBorder();
}

void TForm41View::load() {
    ListWindowView::load();
    addButton->setVisible(f_.addVisible);
    deleteButton->setVisible(f_.deleteVisible);
}
