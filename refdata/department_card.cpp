/*
 * Department card logic: fill copies a list row into the fields, clear blanks them for a new
 * department, check requires the name, and the insert or update statement is built from the
 * trimmed fields, with type and s_type taken from `store` and `kind`; afterSave rereads the shared
 * department list so its windows show the change.
 */
#include "department_card.h"

#include "data/datamodule.h"

const QStringList TForm31::kinds = {QStringLiteral("Склад ГП"), QStringLiteral("Склад заготовок"),
                                    QStringLiteral("Склад сырья")};

TForm31::TForm31(Forms& f)
    : CardForm(f, QStringLiteral("Ведение подразделений (31)"), 1, 0),
      departments(f.dm.ADO_DB, QStringLiteral("departments"),
                  QStringLiteral("select * from cmn_department.department order by s_caption")) {
    setLookups({&departments});
}

void TForm31::clear() {
    name.clear();
    description.clear();
    store = false;
    kind = -1;
}

void TForm31::fill(const DataSet& row) {
    name = row.text(QStringLiteral("s_caption")).trimmed();
    description = row.text(QStringLiteral("s_description")).trimmed();
    parent = row.asInt(QStringLiteral("id_parent"));
    const qint64 type = row.asInt(QStringLiteral("type"));
    // A stored type outside the range of `kinds` means not a warehouse: 2 gives store true and
    // kind 2, while -1 or 3 give store false and kind -1.
    store = type >= 0 && type < kinds.size();
    kind = store ? int(type) : -1;
}

void TForm31::onStoreClicked() { kind = store ? 0 : -1; }

bool TForm31::check() { return requireFilledBoxes({{name, QStringLiteral("Наименование")}}); }

QString TForm31::kindCaption() const {
    const int k = savedKind();
    // The caption is empty when the department is not a warehouse or the kind is out of range, so
    // s_type is '' for an ordinary department.
    return k >= 0 && k < kinds.size() ? kinds[k] : QString();
}

sql::Statement TForm31::insertStatement() const {
    return sql::statement("insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type)VALUES({} ,{}, {}, {},{})",
                          sql::lit(name.trimmed()), sql::lit(description.trimmed()), sql::id(parent), sql::id(savedKind()),
                          sql::lit(kindCaption()));
}

sql::Statement TForm31::updateStatement() const {
    return sql::statement("UPDATE cmn_department.department SET s_caption={}, s_description={}, id_parent={}, type='{}', s_type={} where id={}",
                          sql::lit(name.trimmed()), sql::lit(description.trimmed()), sql::id(parent), sql::id(savedKind()),
                          sql::lit(kindCaption()), sql::id(id));
}

void TForm31::afterSave() { dm().department.refresh(); }
