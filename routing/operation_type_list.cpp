#include "routing/operation_type_list.h"

#include "data/datamodule.h"
#include "routing/operation_card.h"
#include "routing/operation_type_card.h"

TForm8::TForm8(Forms& f) : Form(f, QStringLiteral("Операции")) {}

DataSet& TForm8::list() const { return dm().operation_type; }

void TForm8::showFromMenu() {
    Tag = 0;
    addVisible = deleteVisible = true;
    list().open();
    ui().showModal(*this);
    list().close();
}

void TForm8::onSearchChanged() { applySearch(list(), QStringLiteral("s_caption"), search); }

void TForm8::onAdd() {
    TForm9& card = forms.get<TForm9>();
    card.name.clear();
    card.Tag = 1;
    ui().showModal(card);
}

void TForm8::onEdit() {
    DataSet& ds = list();
    if (!ds.active() || ds.isEmpty()) return;
    const RecordPosition position(ds);
    if (Tag == 1) {
        TForm10& operation = forms.get<TForm10>();
        operation.typeBox = ds.text(QStringLiteral("s_caption")).trimmed();
        operation.typeId = ds.asInt(QStringLiteral("id"));
        close();
    } else {
        TForm9& card = forms.get<TForm9>();
        card.Tag = 2;
        card.name = ds.text(QStringLiteral("s_caption")).trimmed();
        card.description = ds.text(QStringLiteral("s_description")).trimmed();
        ui().showModal(card);
    }
    position.restore(ds);
}

void TForm8::onDelete() { deleteCurrentRow(list(), [](qint64 id) {
        return sql::statement("delete from mnf_operation.operation_type where id={}", sql::id(id));
    }); }
