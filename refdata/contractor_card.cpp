/*
 * The contractor card form holds the four contractor fields, filled trimmed from the list's
 * current row or cleared for a new one. Saving writes the fields exactly as held through quoted
 * literals, so blanks typed around a name are kept and an apostrophe is doubled. After a save the
 * shared contractor set is reread so the list shows the change.
 */
#include "contractor_card.h"

#include "data/datamodule.h"

TForm14::TForm14(Forms& f) : CardForm(f, QStringLiteral("Ведение контрагентов"), 1, 0) {}

void TForm14::clear() {
    shortName.clear();
    fullName.clear();
    inn.clear();
    ogrn.clear();
}

void TForm14::fill(const DataSet& row) {
    // Values are trimmed only when read from a row; what the user types is saved untrimmed.
    shortName = row.text(QStringLiteral("s_caption")).trimmed();
    fullName = row.text(QStringLiteral("s_full_caption")).trimmed();
    inn = row.text(QStringLiteral("s_inn")).trimmed();
    ogrn = row.text(QStringLiteral("s_ogrn")).trimmed();
}

sql::Statement TForm14::insertStatement() const {
    // The VALUES order is short name, full name, ОГРН, ИНН, matching the column list and not the
    // field order above.
    return sql::statement("INSERT INTO cmn_contractor.jur_person(s_caption, s_full_caption, s_ogrn, s_inn)VALUES({},{} ,{}, {})",
                          sql::lit(shortName), sql::lit(fullName), sql::lit(ogrn), sql::lit(inn));
}

sql::Statement TForm14::updateStatement() const {
    return sql::statement("UPDATE cmn_contractor.jur_person  SET s_caption={}, s_full_caption={}, s_ogrn={}, s_inn={} WHERE id={}",
                          sql::lit(shortName), sql::lit(fullName), sql::lit(ogrn), sql::lit(inn), sql::id(id));
}

// Reread so the list and any window reading jur_person see the saved row.
void TForm14::afterSave() { dm().jur_person.refresh(); }
