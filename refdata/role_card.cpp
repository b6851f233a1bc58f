#include "role_card.h"

#include "datamodule.h"
#include "sql_text.h"

TForm58::TForm58(Forms& f) : Form(f, QStringLiteral("Ведение ролей (58)")) {}

void TForm58::prepareNew() {
    Tag = 1;
    id = 0;
    name.clear();
    systemName.clear();
    active = true;
}

void TForm58::prepareChange(const DataSet& row) {
    Tag = 0;
    id = row.asInt(QStringLiteral("id"));
    name = row.text(QStringLiteral("s_caption")).trimmed();
    systemName = row.text(QStringLiteral("s_name")).trimmed();
    active = row.asBool(QStringLiteral("b_active"));
}

void TForm58::onSave() {
    if (!requireFilled({systemName, name})) return;
    const QString n = sql::text(name.trimmed()), s = sql::text(systemName.trimmed());
    const QString flag = active ? QStringLiteral("1") : QStringLiteral("0");
    if (Tag == 1) {
        dm().cmd_all.execute(QStringLiteral("INSERT INTO adm_role.roles(s_name, s_caption, d_begin, b_active)VALUES(") + s +
                             QStringLiteral(", ") + n + QStringLiteral(", now()::t_date, ") + flag + QStringLiteral("::t_boolean)"));
    } else {
        const QString stamp = active ? QStringLiteral(", d_begin=now()::t_date, d_end=NULL") : QStringLiteral(", d_end=now()::t_date");
        dm().cmd_all.execute(QStringLiteral("UPDATE adm_role.roles SET s_caption=") + n + QStringLiteral(", s_name= ") + s +
                             QStringLiteral(", b_active= ") + flag + QStringLiteral("::t_boolean") + stamp +
                             QStringLiteral(" where id=") + QString::number(id));
    }
    close();
}
