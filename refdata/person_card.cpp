#include "person_card.h"

#include "sql_text.h"

TForm2::TForm2(Forms& f)
    : Form(f, QStringLiteral("Работники")),
      cmd_person(f.dm, QStringLiteral("cmd_person")),
      departments(f.dm.ADO_DB, QStringLiteral("departments"),
                  QStringLiteral("select * from cmn_department.department order by s_caption")),
      positions(f.dm.ADO_DB, QStringLiteral("positions"), QStringLiteral("select * from hrms_staffpos.staffpos order by s_caption")),
      roles(f.dm.ADO_DB, QStringLiteral("roles"), QStringLiteral("select * from adm_role.roles order by s_caption")) {}

void TForm2::prepareNew() {
    Tag = 1;
    Caption = QStringLiteral("Заведение данных нового работника");
    id = 0;
    surname.clear();
    firstName.clear();
    patronymic.clear();
    department = position = role = 0;
    departments.refresh();
    positions.refresh();
    roles.refresh();
}

void TForm2::prepareChange(const DataSet& row) {
    Tag = 2;
    Caption = QStringLiteral("Изменение данных работника");
    id = row.asInt(QStringLiteral("id"));
    surname = row.text(QStringLiteral("s_second_name")).trimmed();
    firstName = row.text(QStringLiteral("s_first_name")).trimmed();
    patronymic = row.text(QStringLiteral("s_third_name")).trimmed();
    department = row.asInt(QStringLiteral("dep_id"));
    position = row.asInt(QStringLiteral("staff_id"));
    role = row.asInt(QStringLiteral("role_id"));
    departments.refresh();
    positions.refresh();
    roles.refresh();
}

namespace {
QString chosen(qint64 key) { return key ? QString::number(key) : QString(); }
}  // namespace

void TForm2::onSave() {
    if (!requireFilled({surname, firstName, patronymic, chosen(department), chosen(position), chosen(role)})) return;
    const QString s = surname.trimmed(), f = firstName.trimmed(), p = patronymic.trimmed();
    const QString full = sql::text(s + ' ' + f + ' ' + p);
    const QString keys = QString::number(position) + QStringLiteral(", ") + QString::number(department) + QStringLiteral(", ") +
                         QString::number(role);
    if (Tag == 1) {
        cmd_person.execute(QStringLiteral("INSERT INTO cmn_contractor.person (s_caption, s_second_name, s_first_name, s_third_name, id_staffpos, id_department, id_role)VALUES(") +
                           full + QStringLiteral(", ") + sql::text(s) + QStringLiteral(", ") + sql::text(f) + QStringLiteral(", ") +
                           sql::text(p) + QStringLiteral(", ") + keys + ')');
    } else {
        cmd_person.execute(QStringLiteral("UPDATE cmn_contractor.person SET s_caption=") + full + QStringLiteral(", s_second_name=") +
                           sql::text(s) + QStringLiteral(", s_first_name=") + sql::text(f) + QStringLiteral(", s_third_name=") +
                           sql::text(p) + QStringLiteral(", id_staffpos=") + QString::number(position) +
                           QStringLiteral(", id_department=") + QString::number(department) + QStringLiteral(", id_role=") +
                           QString::number(role) + QStringLiteral(" where cmn_contractor.person.id=") + QString::number(id));
    }
    close();
}

void TForm2::onClosed() {
    departments.close();
    positions.close();
    roles.close();
}
