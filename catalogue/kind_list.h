#pragma once
// TForm28 "Номенклатура": the nomenclature kinds. Its "..." cell shows the catalogue limited to one
// kind, with that kind preset for new items.
#include <QString>

#include "data/dataset.h"
#include "data/form.h"

class TForm28 : public Form {
    QOR_FORM(TForm28)
public:
    explicit TForm28(Forms& forms);

    QString search;  // the search box

    DataSet& list() const;

    // "Справочники" / "Вид номенклатуры": the list opened for the showing, closed after it.
    void showFromMenu();

    void onAdd();            // "Добавить"
    void onEdit();           // "Изменить", double click
    void onDelete();         // "Удалить"
    void onSearchChanged();
    void onItems();          // the "..." cell of a row
};
