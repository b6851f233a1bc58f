#pragma once
// The common reference list: a read-only grid over a shared data set, a search box under it and the
// commands "Добавить", "Изменить" ("Выбрать" while the list chooses for another window), "Удалить"
// and "Выход". The pairs of this folder differ in their data set, search expression and card; the
// rest lives here.
#include <QString>

#include "chooser.h"
#include "form.h"

class DataSet;

class ListForm : public Form {
public:
    ListForm(Forms& forms, QString caption);

    // The list the grid shows.
    virtual DataSet& list() const = 0;

    // The boxes and command states as the view shows them.
    QString search;
    QString editCaption;
    bool editIsDefault = false;
    bool addVisible = true;
    bool deleteVisible = true;
    // Which commands the window has at all (the read-only role list has none).
    virtual bool hasAdd() const { return true; }
    virtual bool hasEdit() const { return true; }
    virtual bool hasDelete() const { return true; }
    // Whether the window has a search box (the role administration list has none).
    virtual bool hasSearch() const { return true; }

    // Commands.
    virtual void onAdd() {}
    virtual void onEdit() {}  // also a double click or Enter on a row
    virtual void onDelete() {}
    void onSearch();  // the search box changed
    // A click on a column title sorts by that column; a second click on it reverses the order.
    void onTitleClick(const QString& field);

    // The main menu's command: mode 0, the commands under their own captions, the list opened for
    // the showing and closed after it.
    virtual void showFromMenu();

    // The list shows what its own search box says, whatever another window left on the shared data
    // set; when the window closes the filter is switched off again for the other windows that read
    // the data set (the box keeps its text and filters again at the next showing).
    void onShow() override;
    void onClosed() override;

protected:
    // The client filter for a typed text (not empty): "s_caption like '{text}%'" unless a list says
    // otherwise.
    virtual QString searchFilter(const QString& typed) const;
    void showNormalCommands();
    // Chooser look: "Выбрать" as the default command, "Добавить" and "Удалить" hidden, the search
    // box cleared.
    void showChooserCommands();
    // Hands the current row to the window that opened the list in mode `Tag` and closes the list;
    // an empty list only closes. Returns what the caller said (false when nothing was handed over).
    bool handChoiceBack(ChoiceKind kind, const QString& nameField);
};

// Dates arrive as YYYY-MM-DD; lists show them as DD.MM.YYYY.
QString shortDate(const QString& isoDate);
