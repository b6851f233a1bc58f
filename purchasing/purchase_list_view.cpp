#include "purchasing/purchase_list_view.h"

#include <QHeaderView>

#include "requests/request_list_view.h"

TForm60View::TForm60View(TForm60& logic, QWidget* parent)
    : ListWindowView(logic, logic.purchase_doc,
                     {centredColumn(QStringLiteral("№ заявки"), QStringLiteral("id"), 70),
                      textColumn(QStringLiteral("Исполнитель"), QStringLiteral("s_person_caption"), 230),
                      textColumn(QStringLiteral("Контрагент"), QStringLiteral("s_jp_caption"), 250),
                      centredColumn(QStringLiteral("Состояние"), QStringLiteral("s_state"), 95),
                      dateShownColumn(QStringLiteral("Дата поставки"), QStringLiteral("d_in"), 105),
                      dateTimeShownColumn(QStringLiteral("Дата заведения"), QStringLiteral("d_date")),
                      numberColumn(QStringLiteral("Сумма"), QStringLiteral("all_price"), 100),
                      centredColumn(QStringLiteral("Заявка"), QStringLiteral("id_app_doc"), 60)},
                     parent),
      f_(logic) {
    grid->setMinimumSize(1080, 420);
    supplierCell = new TextWithButtonDelegate(grid);
    grid->setItemDelegateForColumn(2, supplierCell);
    connect(supplierCell, &TextWithButtonDelegate::buttonClicked, this, [this] { command([this] { f_.onSupplier(); }); });
    addButton = addCommand(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    addButton->setDefault(true);
    editButton = addCommand(QStringLiteral("Изменить"), [this] { f_.onEdit(); });
    deleteButton = addCommand(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    addExit();
    onRowActivated([this] { f_.onOpenLines(); });
    fixBorder();
}
