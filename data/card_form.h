#pragma once
// The card base: the window that adds a row to a list or changes one. It opens in its add mode with
// cleared boxes or in its change mode with the boxes of a row, whose id it captures then: "Записать"
// changes that row, whatever the list beneath shows by then. Its drop-down lists (lookups) are read
// when it opens and closed when it closes.
#include <QString>
#include <initializer_list>
#include <vector>

#include "form.h"
#include "statement.h"

class Command;
class DataSet;

class CardForm : public Form {
public:
    // The documented mode numbers of adding and changing (1 and 0, or 1 and 2).
    CardForm(Forms& forms, QString caption, int addMode, int changeMode);

    // The row changed (change mode), captured when the card opened; 0 while adding.
    qint64 id = 0;
    bool adding() const { return Tag == addMode_; }

    // Add mode: the boxes cleared, the lookups read.
    void prepareNew();
    // Change mode: the row's id captured, its boxes filled, the lookups read.
    void prepareChange(const DataSet& row);

    // "Записать": the card's checks, its insert or update, what the card reads again, and the card
    // closes. A refusal leaves it open.
    void onSave();
    void onClosed() override;

protected:
    // The drop-down lists of the card.
    void setLookups(std::initializer_list<DataSet*> lookups) { lookups_ = lookups; }

    virtual void clear() = 0;
    virtual void fill(const DataSet& row) = 0;
    // Checks of "Записать": false (after telling the person why) stops it.
    virtual bool check() { return true; }
    virtual sql::Statement insertStatement() const = 0;
    virtual sql::Statement updateStatement() const = 0;
    virtual Command& carrier();
    // After the statement: the lists that show the row are read again.
    virtual void afterSave() {}

private:
    int addMode_, changeMode_;
    std::vector<DataSet*> lookups_;
};
