#include "department_list.h"

#include "datamodule.h"
#include "department_card.h"

TForm30::TForm30(Forms& f) : ListForm(f, QStringLiteral("Подразделения (30)")) {}

DataSet& TForm30::list() const { return dm().department; }

void TForm30::onAdd() {
    TForm31& card = forms.get<TForm31>();
    card.prepareNew();
    ui().showModal(card);
}

void TForm30::onEdit() {
    if (list().isEmpty()) return;
    const RecordPosition position(list());
    TForm31& card = forms.get<TForm31>();
    card.prepareChange(list());
    ui().showModal(card);
    position.restore(list());
}

void TForm30::onDelete() { deleteCurrentRow(list(), QStringLiteral("cmn_department.department")); }
