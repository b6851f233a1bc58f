/*
 * Implements the position card for CardForm. It has one lookup set of departments sorted by
 * caption, and clear or fill for a new or an existing position. It also provides a check on name
 * and department, the two statements, and a reread of the shared `staffpos` after each save.
 */
#include "position_card.h"

#include "data/datamodule.h"

// Mode 1 is for adding and mode 0 for changing, as the tests see in Tag; unlike the personnel
// card, no caption is set.
TForm27::TForm27(Forms& f)
    : CardForm(f, QStringLiteral("Ведение должностей"), 1, 0),
      departments(f.dm.ADO_DB, QStringLiteral("departments"),
                  QStringLiteral("select * from cmn_department.department order by s_caption")) {
    setLookups({&departments});
}

void TForm27::clear() {
    name.clear();
    description.clear();
    department = 0;
}

void TForm27::fill(const DataSet& row) {
    name = row.text(QStringLiteral("s_caption")).trimmed();
    description = row.text(QStringLiteral("s_description")).trimmed();
    department = row.asInt(QStringLiteral("id_department"));
}

// The position list joins the department, so a position saved without one would vanish from it:
// the department is required.
bool TForm27::check() { return requireFilledBoxes(
        {{name, QStringLiteral("Наименование")}, {department ? QString::number(department) : QString(), QStringLiteral("Подразделение")}}); }

sql::Statement TForm27::insertStatement() const {
    return sql::statement("insert into hrms_staffpos.staffpos(s_caption, s_description, id_department)VALUES({} ,{}, {})",
                          sql::lit(name.trimmed()), sql::lit(description.trimmed()), sql::id(department));
}

sql::Statement TForm27::updateStatement() const {
    return sql::statement("UPDATE hrms_staffpos.staffpos SET s_caption={}, s_description={}, id_department={} where id={}",
                          sql::lit(name.trimmed()), sql::lit(description.trimmed()), sql::id(department), sql::id(id));
}

// The list over `staffpos` has no afterCard of its own, so the card rereads the set here.
void TForm27::afterSave() { dm().staffpos.refresh(); }
