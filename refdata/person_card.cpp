/*
 * Implements the personnel card for CardForm. The constructor attaches the `cmd_person` carrier
 * and three lookup sets sorted by caption. clear or fill prepares the fields, and check refuses
 * blanks and over-long names. The statements write the trimmed parts together with the caption
 * joined from them.
 */
#include "person_card.h"

// The two numbers are the modes for adding and for changing; the tests see Tag 1 on a new person
// and Tag 2 on a changed one.
TForm2::TForm2(Forms& f)
    : CardForm(f, QStringLiteral("Работники"), 1, 2),
      cmd_person(f.dm, QStringLiteral("cmd_person")),
      departments(f.dm.ADO_DB, QStringLiteral("departments"),
                  QStringLiteral("select * from cmn_department.department order by s_caption")),
      positions(f.dm.ADO_DB, QStringLiteral("positions"), QStringLiteral("select * from hrms_staffpos.staffpos order by s_caption")),
      roles(f.dm.ADO_DB, QStringLiteral("roles"), QStringLiteral("select * from adm_role.roles order by s_caption")) {
    setLookups({&departments, &positions, &roles});
}

void TForm2::clear() {
    Caption = QStringLiteral("Заведение данных нового работника");
    surname.clear();
    firstName.clear();
    patronymic.clear();
    department = position = role = 0;
}

void TForm2::fill(const DataSet& row) {
    Caption = QStringLiteral("Изменение данных работника");
    surname = row.text(QStringLiteral("s_second_name")).trimmed();
    firstName = row.text(QStringLiteral("s_first_name")).trimmed();
    patronymic = row.text(QStringLiteral("s_third_name")).trimmed();
    // The row is the list's, so its keys are dep_id, staff_id and role_id, not the id_ columns the
    // statements write.
    department = row.asInt(QStringLiteral("dep_id"));
    position = row.asInt(QStringLiteral("staff_id"));
    role = row.asInt(QStringLiteral("role_id"));
}

namespace {
// A zero key gives an empty string, so an unchosen drop-down fails requireFilledBoxes just like a
// blank box; a key of 7 gives "7".
QString chosen(qint64 key) { return key ? QString::number(key) : QString(); }
}  // namespace

bool TForm2::check() {
    if (!requireFilledBoxes({{surname, QStringLiteral("Фамилия")},
                             {firstName, QStringLiteral("Имя")},
                             {patronymic, QStringLiteral("Отчество")},
                             {chosen(department), QStringLiteral("Подразделение")},
                             {chosen(position), QStringLiteral("Должность")},
                             {chosen(role), QStringLiteral("Роль")}})) return false;
    // The list shows the three names together, in a column of 254 characters.
    const qsizetype full = surname.trimmed().size() + firstName.trimmed().size() + patronymic.trimmed().size() + 2;
    // full adds the two spaces that join the parts in s_caption: Сидоров, Сидор and Сидорович give
    // 7 + 5 + 9 + 2 = 23. Each box alone takes 254 characters, so only the sum can overflow.
    if (full <= 254) return true;
    boxToFix = QStringLiteral("Фамилия");
    ui().error(QStringLiteral("Фамилия, имя и отчество вместе длиннее 254 знаков (%1).").arg(full));
    return false;
}

// The parts are trimmed again here because store copies the boxes as typed; sql::lit quotes text,
// so O'Neil goes out as 'O''Neil'.
sql::Statement TForm2::insertStatement() const {
    const QString s = surname.trimmed(), f = firstName.trimmed(), p = patronymic.trimmed();
    return sql::statement("INSERT INTO cmn_contractor.person (s_caption, s_second_name, s_first_name, s_third_name, id_staffpos, id_department, id_role)VALUES({}, {}, {}, {}, {}, {}, {})",
                          sql::lit(s + ' ' + f + ' ' + p), sql::lit(s), sql::lit(f), sql::lit(p), sql::id(position),
                          sql::id(department), sql::id(role));
}

sql::Statement TForm2::updateStatement() const {
    const QString s = surname.trimmed(), f = firstName.trimmed(), p = patronymic.trimmed();
    return sql::statement("UPDATE cmn_contractor.person SET s_caption={}, s_second_name={}, s_first_name={}, s_third_name={}, id_staffpos={}, id_department={}, id_role={} where cmn_contractor.person.id={}",
                          sql::lit(s + ' ' + f + ' ' + p), sql::lit(s), sql::lit(f), sql::lit(p), sql::id(position),
                          sql::id(department), sql::id(role), sql::id(id));
}
