#pragma once
// TForm4 "Техпроцессы (4)": the tech processes with their full price. Opened from the menu (mode 0)
// or from the catalogue for one item (mode 2, the item handed over in `itemId` and `itemMarka`).
#include <QString>

#include "catalogue/item_tech_processes.h"
#include "data/dataset.h"
#include "data/form.h"

class TForm4 : public Form, public ItemTechProcesses {
    QOR_FORM(TForm4)
public:
    explicit TForm4(Forms& forms);

    QString search;  // the filter box; kept between showings
    bool addVisible = true, deleteVisible = true;

    // The item the list was opened for from the catalogue (mode 2).
    qint64 itemId = 0;
    QString itemMarka;

    DataSet& list() const;

    // "Справочники" / "Техпроцессы": mode 0, "Добавить" and "Удалить" shown, the list opened for the
    // showing and closed after it.
    void showFromMenu();
    // The catalogue's "..." cell: mode 2 for the item.
    void showForItem(qint64 id, const QString& marka) override;
    bool techProcessesShown() const override { return visible; }

    void onShow() override;

    void onAdd();     // "Добавить": a new tech process
    void onEdit();    // "Изменить", double click
    void onDelete();  // "Удалить": the tech process with all its operations
    void onSearchChanged();
    void onTitleClicked(const QString& field);
};
