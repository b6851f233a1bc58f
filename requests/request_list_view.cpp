/*
 * Builds the grid of production requests for TForm41. Two helpers make centred date columns whose
 * cells reformat the stored text. The view's constructor lists the columns, sizes the grid and
 * sends the cell button to the logic's onOpenLines.
 */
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
    // The stored text is cut to its first 19 characters, so a value such as "2031-04-01
    // 09:15:42.123" shows as "01.04.2031 09:15"; text that does not parse falls back to the
    // date-only format.
    c.format = [](const QString& stored) {
        const QDateTime t = QDateTime::fromString(stored.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy HH:mm")) : dateShown(stored);
    };
    return c;
}

TForm41View::TForm41View(TForm41& logic, QWidget* parent)
    : ListFormView(logic,
                   {centredColumn(QStringLiteral("№ заявки"), QStringLiteral("id"), 70),
                    textColumn(QStringLiteral("Исполнитель"), QStringLiteral("s_person_caption"), 230),
                    textColumn(QStringLiteral("Контрагент"), QStringLiteral("s_jp_caption"), 260),
                    dateShownColumn(QStringLiteral("Дата пр-ва"), QStringLiteral("d_mnf")),
                    dateShownColumn(QStringLiteral("Дата отгруз."), QStringLiteral("d_out")),
                    dateTimeShownColumn(QStringLiteral("Дата заведения"), QStringLiteral("d_date")),
                    centredColumn(QStringLiteral("Статус"), QStringLiteral("s_state"), 100),
                    cellButtonColumn()},
                   parent) {
    grid->setMinimumSize(1010, 420);
    // The lambda holds logic by reference, so the form must outlive the view.
    onCellButton([&logic] { logic.onOpenLines(); });
    fixBorder();
}
