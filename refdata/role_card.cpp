/*
 * Implements the role card. clear starts a new role as active, and fill trims the stored names.
 * The statements stamp dates with the database's now() cast to t_date, and the active flag chooses
 * which of the two updates is sent.
 */
#include "role_card.h"

#include "data/datamodule.h"

TForm58::TForm58(Forms& f) : CardForm(f, QStringLiteral("Ведение ролей (58)"), 1, 0) {}

void TForm58::clear() {
    name.clear();
    systemName.clear();
    active = true;
}

void TForm58::fill(const DataSet& row) {
    name = row.text(QStringLiteral("s_caption")).trimmed();
    systemName = row.text(QStringLiteral("s_name")).trimmed();
    active = row.asBool(QStringLiteral("b_active"));
}

sql::Statement TForm58::insertStatement() const {
    // The flag is sent as 1 or 0 and cast to t_boolean; d_end is left unset.
    return sql::statement("INSERT INTO adm_role.roles(s_name, s_caption, d_begin, b_active)VALUES({}, {}, now()::t_date, {}::t_boolean)",
                          sql::lit(systemName.trimmed()), sql::lit(name.trimmed()), sql::id(active ? 1 : 0));
}

sql::Statement TForm58::updateStatement() const {
    const sql::Value n = sql::lit(name.trimmed()), s = sql::lit(systemName.trimmed());
    // Only the active branch rewrites d_begin, so switching a role off keeps its start date.
    if (active)
        return sql::statement("UPDATE adm_role.roles SET s_caption={}, s_name= {}, b_active= 1::t_boolean, d_begin=now()::t_date, d_end=NULL where id={}",
                              n, s, sql::id(id));
    return sql::statement("UPDATE adm_role.roles SET s_caption={}, s_name= {}, b_active= 0::t_boolean, d_end=now()::t_date where id={}",
                          n, s, sql::id(id));
}
