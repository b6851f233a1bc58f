#include "department_card.h"

#include "datamodule.h"
#include "sql_text.h"

const QStringList TForm31::kinds = {QStringLiteral("Склад ГП"), QStringLiteral("Склад заготовок"),
                                    QStringLiteral("Склад сырья")};

TForm31::TForm31(Forms& f)
    : Form(f, QStringLiteral("Ведение подразделений (31)")),
      departments(f.dm.ADO_DB, QStringLiteral("departments"),
                  QStringLiteral("select * from cmn_department.department order by s_caption")) {}

void TForm31::prepareNew() {
    Tag = 1;
    id = 0;
    name.clear();
    description.clear();
    store = false;
    kind = -1;
    departments.refresh();
}

void TForm31::prepareChange(const DataSet& row) {
    Tag = 0;
    id = row.asInt(QStringLiteral("id"));
    name = row.text(QStringLiteral("s_caption")).trimmed();
    description = row.text(QStringLiteral("s_description")).trimmed();
    parent = row.asInt(QStringLiteral("id_parent"));
    const qint64 type = row.asInt(QStringLiteral("type"));
    store = type >= 0 && type < kinds.size();
    kind = store ? int(type) : -1;
    departments.refresh();
}

void TForm31::onStoreClicked() { kind = store ? 0 : -1; }

void TForm31::onSave() {
    if (!requireFilled({name})) return;
    const int k = store ? kind : -1;
    const QString kindCaption = k >= 0 && k < kinds.size() ? kinds[k] : QString();
    const QString n = sql::text(name.trimmed()), d = sql::text(description.trimmed());
    if (Tag == 1) {
        dm().cmd_all.execute(QStringLiteral("insert into cmn_department.department(s_caption, s_description, id_parent, type, s_type)VALUES(") +
                             n + QStringLiteral(" ,") + d + QStringLiteral(", ") + QString::number(parent) +
                             QStringLiteral(", ") + QString::number(k) + QStringLiteral(",") + sql::text(kindCaption) + ')');
    } else {
        dm().cmd_all.execute(QStringLiteral("UPDATE cmn_department.department SET s_caption=") + n +
                             QStringLiteral(", s_description=") + d + QStringLiteral(", id_parent=") + QString::number(parent) +
                             QStringLiteral(", type='") + QString::number(k) + QStringLiteral("', s_type=") + sql::text(kindCaption) +
                             QStringLiteral(" where id=") + QString::number(id));
    }
    dm().department.refresh();
    close();
}

void TForm31::onClosed() { departments.close(); }
