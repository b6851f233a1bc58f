/*
 * List logic for operation types over the shared operation_type data set. Adding and changing go
 * through the card TForm9, and deletion builds a delete by id. The chooser look also sets the edit
 * caption.
 */
#include "routing/operation_type_list.h"

#include "data/datamodule.h"
#include "routing/operation_type_card.h"

TForm8::TForm8(Forms& f) : ListForm(f, QStringLiteral("Операции")) {}

DataSet& TForm8::list() const { return dm().operation_type; }

void TForm8::onAdd() { addWith(forms.get<TForm9>()); }

void TForm8::onChange() { changeWith(forms.get<TForm9>()); }

std::optional<sql::Statement> TForm8::deleteStatement(qint64 id) const {
    return sql::statement("delete from mnf_operation.operation_type where id={}", sql::id(id));
}

void TForm8::showChooserLook() {
    ListForm::showChooserLook();
    editCaption = QStringLiteral("Изменить");
}
