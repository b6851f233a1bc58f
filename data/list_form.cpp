/*
 * Shared behaviour of list windows over one data set: the menu showing, choosing for another
 * window, search, column sorting, cards and deleting. Row commands return early on an inactive or
 * empty data set and put the cursor back through RecordPosition afterwards. choose() sets the mode
 * and the choosing state, which onEdit then routes to handChoice, and a ScopeExit restores both
 * however the showing ends.
 */
#include "list_form.h"

#include <QDate>

#include "card_form.h"
#include "datamodule.h"
#include "dataset.h"
#include "filter.h"
#include "scope_exit.h"
#include "sql_text.h"

// The id is written only when it differs, the name whenever the held id is not 0. Holding 5 and
// choosing 5 named "X" refreshes the name and returns false; choosing id 0 clears the id and keeps
// the old name.
bool storeChoice(qint64& heldId, QString& heldName, const ChosenRow& chosen) {
    const bool changed = heldId != chosen.id;
    if (changed) heldId = chosen.id;
    if (heldId != 0) heldName = chosen.name;
    return changed;
}

ListForm::ListForm(Forms& f, QString caption) : Form(f, std::move(caption)) {}

void ListForm::onSearch() { applySearchFilter(list(), search, search.isEmpty() ? QString() : searchFilter(search)); }

void ListForm::onShow() {
    chooseResult = 0;
    if (!hasSearch()) search.clear();
    onSearch();
}

void ListForm::onClosed() { list().setFiltered(false); }

QString ListForm::searchFilter(const QString& typed) const { return likePrefixFilter(QStringLiteral("s_caption"), typed); }

// Only the exact text "field ASC" turns into DESC; a descending sort of that field, or any other
// sort, becomes ascending, so clicks alternate ASC, DESC, ASC.
void ListForm::onTitleClick(const QString& field) {
    DataSet& ds = list();
    const QString ascending = field + QStringLiteral(" ASC");
    ds.setSort(ds.sort() == ascending ? field + QStringLiteral(" DESC") : ascending);
}

void ListForm::showFromMenu() {
    Tag = 0;
    showNormalLook();
    list().open();
    ui().showModal(*this);
    list().close();
}

void ListForm::showNormalLook() {
    editCaption = QStringLiteral("Изменить");
    editIsDefault = false;
    addVisible = true;
    deleteVisible = true;
}

void ListForm::showChooserLook() {
    editCaption = QStringLiteral("Выбрать");
    editIsDefault = true;
    addVisible = false;
    deleteVisible = false;
    search.clear();
    onSearch();
}

bool ListForm::choose(Choosing c) {
    // chooserLook is copied before c is moved into choosing_, and chooseResult is read for the
    // return value before the restore runs at scope end.
    const int previousMode = Tag;
    const bool chooserLook = c.chooserLook;
    Tag = c.mode;
    choosing_ = std::move(c);
    // Whatever happens inside, the list is itself again afterwards.
    const ScopeExit restore([this, previousMode] {
        choosing_.reset();
        Tag = previousMode;
        showNormalLook();
    });
    if (chooserLook) showChooserLook();
    list().open();
    ui().showModal(*this);
    list().close();
    return chooseResult != 0;
}

bool ListForm::chooseRow(int mode, std::function<bool(const ChosenRow&)> take) {
    const QString field = nameField();
    return choose({mode, [take = std::move(take), field](const DataSet& row) {
                       return take(ChosenRow{row.asInt(QStringLiteral("id")), row.text(field).trimmed()});
                   }, {}});
}

void ListForm::onEdit() {
    if (choosing()) {
        handChoice();
        return;
    }
    onChange();
}

void ListForm::handChoice() {
    DataSet& ds = list();
    // With nothing to choose the list closes unless it says otherwise, so the caller gets
    // chooseResult 0.
    if (!ds.active() || ds.isEmpty()) {
        if (closesWhenNothingToChoose()) close();
        return;
    }
    const RecordPosition position(ds);
    // A row refused by choosable or accept leaves the list open; a refusal by take still closes
    // it, with chooseResult 0.
    if (choosable(ds) && (!choosing_->accept || choosing_->accept(ds))) {
        chooseResult = !choosing_->take || choosing_->take(ds) ? 1 : 0;
        close();
    }
    position.restore(ds);
}

void ListForm::addWith(CardForm& card) {
    card.prepareNew();
    ui().showModal(card);
    afterCard();
}

void ListForm::changeWith(CardForm& card) {
    DataSet& ds = list();
    if (!ds.active() || ds.isEmpty()) return;
    const RecordPosition position(ds);
    card.prepareChange(ds);
    ui().showModal(card);
    afterCard();
    position.restore(ds);
}

Command& ListForm::deleteCarrier() const { return dm().cmd_all; }

void ListForm::onDelete() {
    DataSet& ds = list();
    if (!ds.active() || ds.isEmpty()) return;
    const std::optional<sql::Statement> statement = deleteStatement(ds.asInt(QStringLiteral("id")));
    // With no statement the question is not asked at all.
    if (!statement) return;
    const RecordPosition position(ds);
    if (ui().ask(deleteQuestion(), QStringLiteral("Удаление"), Icon::Question)) {
        deleteCarrier().execute(*statement);
        ds.refresh();
    }
    position.restore(ds);
}

// Only the first ten characters are read, so a timestamp such as "2024-03-05 10:00" gives
// "05.03.2024"; text that is no date comes back unchanged.
QString shortDate(const QString& isoDate) {
    const QDate d = QDate::fromString(isoDate.left(10), Qt::ISODate);
    return d.isValid() ? sql::dateText(d) : isoDate;
}
