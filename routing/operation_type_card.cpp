#include "routing/operation_type_card.h"

#include "data/datamodule.h"
#include "data/sql_text.h"

TForm9::TForm9(Forms& f) : Form(f, QStringLiteral("Ведение оераций")) {}

void TForm9::onSave() {
    if (!requireFilled({name})) return;
    DataSet& types = dm().operation_type;
    if (Tag == 1) {
        dm().cmd_all.execute(QStringLiteral("insert into mnf_operation.operation_type(s_caption, s_description)VALUES(") +
                             sql::text(name.trimmed()) + QStringLiteral(" ,") + sql::text(description.trimmed()) +
                             QLatin1Char(')'));
    } else {
        dm().cmd_all.execute(QStringLiteral("UPDATE mnf_operation.operation_type SET s_caption=") +
                             sql::text(name.trimmed()) + QStringLiteral(", s_description=") +
                             sql::text(description.trimmed()) + QStringLiteral(" where id=") +
                             types.text(QStringLiteral("id")));
    }
    types.close();
    types.open();
    close();
}
