/*
 * Implements the positions list over the shared `staffpos`. Add and change open TForm27, which
 * rereads the set itself after a save, and delete removes the row by id.
 */
#include "position_list.h"

#include "data/datamodule.h"
#include "position_card.h"

TForm26::TForm26(Forms& f) : ListForm(f, QStringLiteral("Должности")) {}

DataSet& TForm26::list() const { return dm().staffpos; }

void TForm26::onAdd() { addWith(forms.get<TForm27>()); }

void TForm26::onChange() { changeWith(forms.get<TForm27>()); }

std::optional<sql::Statement> TForm26::deleteStatement(qint64 id) const {
    return sql::statement("delete from hrms_staffpos.staffpos where id={}", sql::id(id));
}
