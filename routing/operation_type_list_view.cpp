/*
 * Window over TForm8: a two-column grid of types, add, edit and delete commands, a search box and
 * an exit. On each load the logic's visibility flags, edit caption and default-button flag are
 * copied onto the widgets.
 */
#include "routing/operation_type_list_view.h"

TForm8View::TForm8View(TForm8& logic, QWidget* parent)
    : ListWindowView(logic, logic.list(),
                     {textColumn(QStringLiteral("Операции"), QStringLiteral("s_caption"), 200),
                      textColumn(QStringLiteral("Описание"), QStringLiteral("s_description"), 330)},
                     parent),
      f_(logic) {
    grid->setMinimumSize(560, 340);
    add_ = addCommand(QStringLiteral("Добавить"), [this] { f_.onAdd(); });
    // The caption is read once here; load sets it again so that a later change shows.
    edit_ = addCommand(f_.editCaption, [this] { f_.onEdit(); });
    delete_ = addCommand(QStringLiteral("Удалить"), [this] { f_.onDelete(); });
    addSearchBox(f_.search, [this] { f_.onSearch(); });
    addExit();
    onRowActivated([this] { f_.onRowActivated(); });
    fixBorder();
}

void TForm8View::load() {
    ListWindowView::load();
    add_->setVisible(f_.addVisible);
    delete_->setVisible(f_.deleteVisible);
    searchBox->setVisible(f_.hasSearch());
    edit_->setText(f_.editCaption);
    edit_->setDefault(f_.editIsDefault);
}
