/*
 * Builds the window of TForm4: a five-column grid over the logic's list, plus buttons, a search
 * box and an exit that call the logic's handlers. Row activation and title clicks are passed on to
 * the logic, the clicks as field names. load refreshes the base view first, then shows "Добавить"
 * and "Удалить" as the logic's addVisible and deleteVisible say.
 */
#include "routing/tech_process_list_view.h"

TForm4View::TForm4View(TForm4& logic, QWidget* parent)
    : ListWindowView(logic, logic.list(),
                     {centredColumn(QStringLiteral("Номер"), QStringLiteral("id"), 55),
                      textColumn(QStringLiteral("Изделие"), QStringLiteral("s_ii"), 300),
                      textColumn(QStringLiteral("Материал"), QStringLiteral("s_gds"), 230),
                      textColumn(QStringLiteral("Наименование"), QStringLiteral("s_caption"), 300),
                      numberColumn(QStringLiteral("Цена"), QStringLiteral("full_price"), 70, kRateDecimals)},
                     parent),
      f_(logic) {
    grid->setMinimumSize(1000, 420);
    add_ = addCommand(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    addCommand(f_.editCaption, [this] { f_.onEdit(); });
    delete_ = addCommand(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    addSearchBox(f_.search, [this] { f_.onSearch(); });
    addExit();
    onRowActivated([this] { f_.onRowActivated(); });
    onTitleClicked([this](const QString& field) { f_.onTitleClick(field); });
    fixBorder();
}

void TForm4View::load() {
    ListWindowView::load();
    add_->setVisible(f_.addVisible);
    delete_->setVisible(f_.deleteVisible);
}
