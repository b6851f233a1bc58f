/*
 * Implements the card for a new receipt order, TForm54. onShow() sets the date from the
 * replaceable today hook, opens both department lists and asks for focus on the department box.
 * onSave() refuses through requireBoxes until both department and warehouse are chosen, sending
 * focus to the missing one. It then inserts one stock_in row and closes.
 */
#include "shipping/finished_receipt_card.h"

#include "data/datamodule.h"
#include "shipping/required_boxes.h"
#include "data/sql_text.h"

TForm54::TForm54(Forms& f)
    : Form(f, QStringLiteral("Приход (54)")),
      dep_from(f.dm.ADO_DB, QStringLiteral("dep_from"),
               QStringLiteral("SELECT s_caption, s_type, id FROM cmn_department.department d where d.type =-1")),
      dep_in(f.dm.ADO_DB, QStringLiteral("dep_in"),
             QStringLiteral("SELECT s_caption, s_type, id FROM cmn_department.department d where d.type =0 or d.type=1")) {
    Tag = 1;
}

void TForm54::onShow() {
    date = today();
    dep_from.open();
    dep_in.open();
    focus = Box::Department;
}

void TForm54::onSave() {
    if (!requireBoxes(*this, focus, {{!department, Box::Department}, {!warehouse, Box::Warehouse}})) return;
    focus = Box::None;
    dm().cmd_all.execute(sql::statement("INSERT INTO stk_stocks.stock_in (date_in, id_accomp_doc, id_jur_pers, "
                                        "id_department)VALUES({}, 0, {}, {})",
                                        sql::date(date), sql::id(*department), sql::id(*warehouse)));
    close();
}
