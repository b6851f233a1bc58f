#include "role_admin.h"

#include "datamodule.h"
#include "role_card.h"

TForm35::TForm35(Forms& f) : ListForm(f, QStringLiteral("Роли")) {}

DataSet& TForm35::list() const { return dm().role; }

void TForm35::onShow() {
    list().open();
    ListForm::onShow();
}

void TForm35::onClosed() {
    ListForm::onClosed();
    list().close();
}

void TForm35::onAdd() {
    TForm58& card = forms.get<TForm58>();
    card.prepareNew();
    ui().showModal(card);
    list().refresh();
}

void TForm35::onEdit() {
    if (list().isEmpty()) return;
    const RecordPosition position(list());
    TForm58& card = forms.get<TForm58>();
    card.prepareChange(list());
    ui().showModal(card);
    list().refresh();
    position.restore(list());
}
