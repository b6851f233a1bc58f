/*
 * The department list over the shared `department` data set: adding and changing both open card
 * TForm31, and a delete sends a statement for the row's id.
 */
#include "department_list.h"

#include "data/datamodule.h"
#include "department_card.h"

TForm30::TForm30(Forms& f) : ListForm(f, QStringLiteral("Подразделения (30)")) {}

DataSet& TForm30::list() const { return dm().department; }

void TForm30::onAdd() { addWith(forms.get<TForm31>()); }

void TForm30::onChange() { changeWith(forms.get<TForm31>()); }

std::optional<sql::Statement> TForm30::deleteStatement(qint64 id) const {
    return sql::statement("delete from cmn_department.department where id={}", sql::id(id));
}
