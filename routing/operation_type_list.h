#pragma once
// TForm8 "Операции": the operation types. Mode 0 keeps them; mode 1 chooses one for the operation
// card TForm10.
#include <QString>

#include "data/dataset.h"
#include "data/form.h"

class TForm8 : public Form {
    QOR_FORM(TForm8)
public:
    explicit TForm8(Forms& forms);

    QString search;  // the filter box
    bool searchVisible = false;
    bool addVisible = true, deleteVisible = true;
    bool editIsDefault = false;  // "Изменить" is the default button while choosing

    DataSet& list() const;

    // "Справочники" / "Операции": mode 0, "Добавить" and "Удалить" shown, the list opened for the
    // showing and closed after it.
    void showFromMenu();

    void onAdd();     // "Добавить"
    void onEdit();    // "Изменить", double click
    void onDelete();  // "Удалить"
    void onSearchChanged();
};
