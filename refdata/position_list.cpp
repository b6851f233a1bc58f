#include "position_list.h"

#include "datamodule.h"
#include "position_card.h"

TForm26::TForm26(Forms& f) : ListForm(f, QStringLiteral("Должности")) {}

DataSet& TForm26::list() const { return dm().staffpos; }

void TForm26::onAdd() {
    TForm27& card = forms.get<TForm27>();
    card.prepareNew();
    ui().showModal(card);
}

void TForm26::onEdit() {
    if (list().isEmpty()) return;
    const RecordPosition position(list());
    TForm27& card = forms.get<TForm27>();
    card.prepareChange(list());
    ui().showModal(card);
    position.restore(list());
}

void TForm26::onDelete() { deleteCurrentRow(list(), QStringLiteral("hrms_staffpos.staffpos")); }
