#pragma once
// TForm4 "Техпроцессы (4)": the tech processes with their full price over the shared `proc_tech`.
// Opened from the menu (mode 0) or from the catalogue for one item (mode 2, the item handed over in
// `itemId` and `itemMarka`); "Добавить" and "Изменить" open the tech process TForm33.
#include <QString>

#include "catalogue/item_tech_processes.h"
#include "data/list_form.h"

class TForm4 : public ListForm, public ItemTechProcesses {
    QOR_FORM(TForm4)
public:
    explicit TForm4(Forms& forms);
    DataSet& list() const override;

    // The item the list was opened for from the catalogue (mode 2).
    qint64 itemId = 0;
    QString itemMarka;

    // The catalogue's "..." cell: mode 2 for the item.
    void showForItem(qint64 id, const QString& marka) override;
    bool techProcessesShown() const override { return visible; }

    // The search box keeps its text between showings; a text that is not blank filters again (over
    // the item filter of the catalogue too), a blank one leaves the list as it was opened.
    void onShow() override;

    void onAdd() override;  // "Добавить": a new tech process
    // A click on a column title: the column's key, descending unless the sort is descending already.
    void onTitleClick(const QString& field) override;

protected:
    void onChange() override;
    QString searchFilter(const QString& typed) const override;
    QString deleteQuestion() const override { return QStringLiteral("Удалить строку (будет удалена вся спецификация ТП)?"); }
    // The server deletes the operations of the tech process with it.
    std::optional<sql::Statement> deleteStatement(qint64 id) const override;
};
