/*
 * Builds TForm60's grid of eight request columns, from number to the linked application. Column 2,
 * "Контрагент", gets a text-with-button delegate whose button runs onSupplier through command, so
 * a request's supplier is picked from the grid; whether that acts is decided by the request's
 * state in onSupplier. Add is the default button.
 */
#include "purchasing/purchase_list_view.h"

#include "requests/request_list_view.h"

TForm60View::TForm60View(TForm60& logic, QWidget* parent)
    : ListFormView(logic,
                   {centredColumn(QStringLiteral("№ заявки"), QStringLiteral("id"), 70),
                    textColumn(QStringLiteral("Исполнитель"), QStringLiteral("s_person_caption"), 230),
                    textColumn(QStringLiteral("Контрагент"), QStringLiteral("s_jp_caption"), 250),
                    centredColumn(QStringLiteral("Состояние"), QStringLiteral("s_state"), 95),
                    dateShownColumn(QStringLiteral("Дата поставки"), QStringLiteral("d_in"), 105),
                    dateTimeShownColumn(QStringLiteral("Дата заведения"), QStringLiteral("d_date")),
                    moneyColumn(QStringLiteral("Сумма"), QStringLiteral("all_price"), 100),
                    centredColumn(QStringLiteral("Заявка"), QStringLiteral("id_app_doc"), 60)},
                   parent) {
    grid->setMinimumSize(1080, 420);
    supplierCell = new TextWithButtonDelegate(grid);
    grid->setItemDelegateForColumn(2, supplierCell);
    connect(supplierCell, &TextWithButtonDelegate::buttonClicked, this,
            [this, &logic] { command([&logic] { logic.onSupplier(); }); });
    addButton->setDefault(true);
    fixBorder();
}
