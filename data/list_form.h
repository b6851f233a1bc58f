#pragma once
// The list base: a grid over one data set (usually a shared one of the data module), a search box
// (unless the list has none), the commands "Добавить", "Изменить" ("Выбрать" while the list
// chooses), "Удалить" and "Выход", the main menu's command, and choosing for another window (see
// chooser.h). A list says what differs: its data set, its search expression, its card and its
// delete statement.
#include <QString>
#include <functional>
#include <optional>

#include "chooser.h"
#include "form.h"
#include "statement.h"

class CardForm;
class Command;
class DataSet;

class ListForm : public Form {
public:
    ListForm(Forms& forms, QString caption);

    // The list the grid shows.
    virtual DataSet& list() const = 0;

    // The boxes and command states as the view shows them.
    QString search;
    QString editCaption = QStringLiteral("Изменить");
    bool editIsDefault = false;
    bool addVisible = true;
    bool deleteVisible = true;
    // Which commands and boxes the window has at all (the read-only role list has no commands, the
    // role administration list no search box).
    virtual bool hasAdd() const { return true; }
    virtual bool hasEdit() const { return true; }
    virtual bool hasDelete() const { return true; }
    virtual bool hasSearch() const { return true; }

    // 1 when the caller counted the last choice, 0 otherwise; reset whenever the list is shown.
    int chooseResult = 0;

    // Commands.
    virtual void onAdd() {}
    // "Изменить", a double click or Enter on a row: the choice while choosing, the change otherwise.
    void onEdit();
    // A double click or Enter on a row: "Изменить", unless the list opens something else there (the
    // lines of a document).
    virtual void onRowActivated() { onEdit(); }
    // "Удалить": the list's question, then its delete statement; the list is read again in place.
    virtual void onDelete();
    // The search box changed.
    virtual void onSearch();
    // A click on a column title sorts by that column; a second click on it reverses the order.
    virtual void onTitleClick(const QString& field);

    // The main menu's command: mode 0, the commands under their own captions, the list opened for
    // the showing and closed after it.
    virtual void showFromMenu();

    // Opens the list to choose for another window (see chooser.h); returns the choose result.
    bool choose(Choosing choosing);
    // The same with the row as id and trimmed name (the field nameField()).
    bool chooseRow(int mode, std::function<bool(const ChosenRow&)> take);
    bool choosing() const { return choosing_.has_value(); }

    // The list shows what its own search box says, whatever another window left on the shared data
    // set; when the window closes the filter is switched off again for the other windows that read
    // the data set (the box keeps its text and filters again at the next showing).
    void onShow() override;
    void onClosed() override;

protected:
    // The change command of mode 0 (usually changeWith(the card)).
    virtual void onChange() {}
    // The card commands: the card opened for a new row, or for the current row (nothing on an empty
    // list), the current row kept.
    void addWith(CardForm& card);
    void changeWith(CardForm& card);
    // After a card of this list has closed (lists that are not read again by their card read
    // themselves again here).
    virtual void afterCard() {}

    // The client filter for a typed text (not empty): "s_caption like '{text}%'" unless a list says
    // otherwise.
    virtual QString searchFilter(const QString& typed) const;

    // Deleting: the question, the statement for the row's id (none: no delete) and its carrier.
    virtual QString deleteQuestion() const { return QStringLiteral("Удалить строку?"); }
    virtual std::optional<sql::Statement> deleteStatement(qint64) const { return std::nullopt; }
    virtual Command& deleteCarrier() const;

    // The chooser look and the normal one. The chooser look is "Выбрать" as the default command,
    // "Добавить" and "Удалить" hidden and the search box cleared.
    virtual void showChooserLook();
    virtual void showNormalLook();
    // The field a ChosenRow takes its name from.
    virtual QString nameField() const { return QStringLiteral("s_caption"); }
    // Rows no caller may choose, whatever it asked (the catalogue's item 0).
    virtual bool choosable(const DataSet&) const { return true; }
    // Whether "Выбрать" on an empty list closes the list (it does unless a list says otherwise).
    virtual bool closesWhenNothingToChoose() const { return true; }

private:
    void handChoice();
    std::optional<Choosing> choosing_;
};

// Dates arrive as YYYY-MM-DD; lists show them as DD.MM.YYYY.
QString shortDate(const QString& isoDate);
