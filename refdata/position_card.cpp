#include "position_card.h"

#include "datamodule.h"
#include "sql_text.h"

TForm27::TForm27(Forms& f)
    : Form(f, QStringLiteral("Ведение должностей")),
      departments(f.dm.ADO_DB, QStringLiteral("departments"),
                  QStringLiteral("select * from cmn_department.department order by s_caption")) {}

void TForm27::prepareNew() {
    Tag = 1;
    id = 0;
    name.clear();
    description.clear();
    department = 0;
    departments.refresh();
}

void TForm27::prepareChange(const DataSet& row) {
    Tag = 0;
    id = row.asInt(QStringLiteral("id"));
    name = row.text(QStringLiteral("s_caption")).trimmed();
    description = row.text(QStringLiteral("s_description")).trimmed();
    department = row.asInt(QStringLiteral("id_department"));
    departments.refresh();
}

void TForm27::onSave() {
    // The position list joins the department, so a position saved without one would vanish from
    // it: the department is required.
    if (!requireFilled({name, department ? QString::number(department) : QString()})) return;
    const QString n = sql::text(name.trimmed()), d = sql::text(description.trimmed());
    if (Tag == 1) {
        dm().cmd_all.execute(QStringLiteral("insert into hrms_staffpos.staffpos(s_caption, s_description, id_department)VALUES(") +
                             n + QStringLiteral(" ,") + d + QStringLiteral(", ") + QString::number(department) + ')');
    } else {
        dm().cmd_all.execute(QStringLiteral("UPDATE hrms_staffpos.staffpos SET s_caption=") + n +
                             QStringLiteral(", s_description=") + d + QStringLiteral(", id_department=") +
                             QString::number(department) + QStringLiteral(" where id=") + QString::number(id));
    }
    dm().staffpos.refresh();
    close();
}

void TForm27::onClosed() { departments.close(); }
