/*
 * Implements the personnel list over the shared `workers` set. The search text is matched against
 * both the name and the position columns, joined with or. Add and change open TForm2, and a delete
 * runs on that card's `cmd_person`.
 */
#include "person_list.h"

#include "data/datamodule.h"
#include "data/filter.h"
#include "person_card.h"

TForm5::TForm5(Forms& f) : ListForm(f, QStringLiteral("Список сотрудников (5)")) {}

DataSet& TForm5::list() const { return dm().workers; }

QString TForm5::searchFilter(const QString& typed) const {
    return likePrefixFilter(QStringLiteral("s_caption"), typed) + QStringLiteral(" or ") +
           likePrefixFilter(QStringLiteral("s_staffpos"), typed);
}

void TForm5::onAdd() { addWith(forms.get<TForm2>()); }

void TForm5::onChange() { changeWith(forms.get<TForm2>()); }

// Rereading shows the new row with its joined columns such as s_department, which the card itself
// does not write.
void TForm5::afterCard() { list().refresh(); }

std::optional<sql::Statement> TForm5::deleteStatement(qint64 id) const {
    return sql::statement("delete from cmn_contractor.person where id ={}", sql::id(id));
}

Command& TForm5::deleteCarrier() const { return forms.get<TForm2>().cmd_person; }
