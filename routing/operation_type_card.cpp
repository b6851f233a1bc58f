#include "routing/operation_type_card.h"

#include "data/datamodule.h"
#include "data/sql_text.h"

TForm9::TForm9(Forms& f) : Form(f, QStringLiteral("Ведение оераций")) {}

void TForm9::onSave() {
    if (!requireFilled({name})) return;
    DataSet& types = dm().operation_type;
    if (Tag == 1) {
        dm().cmd_all.execute(sql::statement("insert into mnf_operation.operation_type(s_caption, s_description)VALUES({} ,{})",
                                            sql::lit(name.trimmed()), sql::lit(description.trimmed())));
    } else {
        dm().cmd_all.execute(sql::statement("UPDATE mnf_operation.operation_type SET s_caption={}, s_description={} where id={}",
                                            sql::lit(name.trimmed()), sql::lit(description.trimmed()),
                                            sql::id(types.asInt(QStringLiteral("id")))));
    }
    types.close();
    types.open();
    close();
}
