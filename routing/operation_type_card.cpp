/*
 * Card logic for one operation type. fill copies the trimmed caption and description from the list
 * row. check needs a name and at most 4000 description characters. Both statements write the
 * trimmed texts through sql::lit, which the tests show doubling apostrophes.
 */
#include "routing/operation_type_card.h"

#include "data/datamodule.h"

TForm9::TForm9(Forms& f) : CardForm(f, QStringLiteral("Ведение оераций"), 1, 2) {}

void TForm9::clear() { name.clear(); }

void TForm9::fill(const DataSet& row) {
    name = row.text(QStringLiteral("s_caption")).trimmed();
    description = row.text(QStringLiteral("s_description")).trimmed();
}

// The description box has no length limit of its own.
bool TForm9::check() { return requireFilledBoxes({{name, QStringLiteral("Операция")}}) && requireFits(description, 4000, QStringLiteral("Описание")); }

sql::Statement TForm9::insertStatement() const {
    return sql::statement("insert into mnf_operation.operation_type(s_caption, s_description)VALUES({} ,{})", sql::lit(name.trimmed()),
                          sql::lit(description.trimmed()));
}

// The row changed is the card's id, set when it opened, not the list's current row.
sql::Statement TForm9::updateStatement() const {
    return sql::statement("UPDATE mnf_operation.operation_type SET s_caption={}, s_description={} where id={}", sql::lit(name.trimmed()),
                          sql::lit(description.trimmed()), sql::id(id));
}

void TForm9::afterSave() { dm().operation_type.refresh(); }
