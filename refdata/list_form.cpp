/*
 * Behaviour shared by the reference lists: search, sorting by title clicks, showing from the menu,
 * the normal and chooser command states, and handing a chosen row back to the window that opened
 * the list.
 */
#include "list_form.h"

#include <QDate>

#include "dataset.h"
#include "filter.h"
#include "sql_text.h"

ListForm::ListForm(Forms& f, QString caption) : Form(f, std::move(caption)), editCaption(QStringLiteral("Изменить")) {}

// An emptied box passes an empty filter, which shows the whole list again.
void ListForm::onSearch() { applySearchFilter(list(), search, search.isEmpty() ? QString() : searchFilter(search)); }

void ListForm::onShow() {
    // A list without a search box clears any leftover text, so it never filters.
    if (!hasSearch()) search.clear();
    onSearch();
}

void ListForm::onClosed() { list().setFiltered(false); }

QString ListForm::searchFilter(const QString& typed) const { return likePrefixFilter(QStringLiteral("s_caption"), typed); }

void ListForm::onTitleClick(const QString& field) {
    DataSet& ds = list();
    const QString ascending = field + QStringLiteral(" ASC");
    // The sort flips only from this field's ASC: "s_dep ASC" becomes "s_dep DESC", while DESC,
    // another field or no sort at all gives ASC.
    ds.setSort(ds.sort() == ascending ? field + QStringLiteral(" DESC") : ascending);
}

void ListForm::showFromMenu() {
    Tag = 0;
    showNormalCommands();
    list().open();
    ui().showModal(*this);
    // The list is kept open only while the modal window runs.
    list().close();
}

void ListForm::showNormalCommands() {
    editCaption = QStringLiteral("Изменить");
    editIsDefault = false;
    addVisible = true;
    deleteVisible = true;
}

void ListForm::showChooserCommands() {
    editCaption = QStringLiteral("Выбрать");
    editIsDefault = true;
    addVisible = false;
    deleteVisible = false;
    search.clear();
    onSearch();
}

bool ListForm::handChoiceBack(ChoiceKind kind, const QString& nameField) {
    DataSet& ds = list();
    bool taken = false;
    if (!ds.isEmpty()) {
        ChoiceReceiver* caller = choiceReceiver(forms, Tag);
        // With no receiver, the error is reported and false is returned without closing; an empty
        // list just closes and returns false.
        if (!caller) {
            // Only a caller that forgot to implement ChoiceReceiver gets here.
            ui().error(QStringLiteral("Окно TForm%1 не принимает выбор.").arg(Tag));
            return false;
        }
        taken = caller->takeChoice(kind, ds.asInt(QStringLiteral("id")), ds.text(nameField).trimmed());
    }
    close();
    return taken;
}

QString shortDate(const QString& isoDate) {
    const QDate d = QDate::fromString(isoDate.left(10), Qt::ISODate);
    return d.isValid() ? sql::dateText(d) : isoDate;
}
