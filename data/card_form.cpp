/*
 * Implements the card base. The prepare calls set Tag to a mode and set the id, then clear or fill
 * the boxes and refresh the lookups. onSave checks, sends the insert or update through cmd_all,
 * calls afterSave and closes. Closing closes the lookups.
 */
#include "card_form.h"

#include "datamodule.h"
#include "dataset.h"

CardForm::CardForm(Forms& f, QString caption, int addMode, int changeMode)
    : Form(f, std::move(caption)), addMode_(addMode), changeMode_(changeMode) {}

void CardForm::prepareNew() {
    Tag = addMode_;
    id = 0;
    clear();
    for (DataSet* ds : lookups_) ds->refresh();
}

void CardForm::prepareChange(const DataSet& row) {
    Tag = changeMode_;
    id = row.asInt(QStringLiteral("id"));
    fill(row);
    for (DataSet* ds : lookups_) ds->refresh();
}

Command& CardForm::carrier() { return dm().cmd_all; }

void CardForm::onSave() {
    if (!check()) return;
    carrier().execute(adding() ? insertStatement() : updateStatement());
    afterSave();
    close();
}

void CardForm::onClosed() {
    for (DataSet* ds : lookups_) ds->close();
}
