/*
 * Edits one value of the current purchase line in TForm62: prepare copies the mode, material
 * caption, current value, line id, state and needed quantity from the line set. onSave checks the
 * typed text, writes a single UPDATE of cnt or gds_price, refreshes TForm62's lines on the same
 * row and closes. A line that changed since prepare closes the card without writing.
 */
#include "purchasing/purchase_value_card.h"

#include "data/datamodule.h"
#include "data/number_text.h"
#include "purchasing/purchase_lines.h"
#include "requests/request_line_card.h"

TForm66::TForm66(Forms& f) : Form(f, QStringLiteral("Ведение цены (66)")) {}

void TForm66::prepare(int mode, const DataSet& lines) {
    Tag = mode;
    groupCaption = lines.text(QStringLiteral("ii_s_caption"));
    fieldLabel = mode == 1 ? QStringLiteral("Кол-во:") : QStringLiteral("Цена:");
    value = displayNumber(lines.text(mode == 1 ? QStringLiteral("cnt") : QStringLiteral("gds_price")));
    lineId = lines.asInt(QStringLiteral("id"));
    lineState = lines.asInt(QStringLiteral("state"));
    need = lines.asDouble(QStringLiteral("cnt_need"));
}

void TForm66::onSave() {
    // An empty box gives the same price error in both modes.
    if (value.trimmed().isEmpty()) {
        ui().error(QStringLiteral("Цена не может быть 0"));
        return;
    }
    TForm62& lines = forms.get<TForm62>();
    if (lines.purchase_spec.isEmpty()) return;
    const bool quantityMode = Tag == 1;
    // The box's text goes into the statement unquoted: what is no number stops here.
    if (!requireNumber(value.trimmed(), quantityMode ? QStringLiteral("Кол-во") : QStringLiteral("Цена"))) return;
    // The box takes no minus sign from the keys, but a pasted one gets in: a price is never negative.
    if (!quantityMode && typedNumber(value) < 0) {
        ui().error(QStringLiteral("Цена не может быть 0"));
        return;
    }
    if (quantityMode) {
        const double quantity = typedNumber(value);
        // Example: need 5, typed 3 gives the error; typed 5 passes and is written.
        if (need > quantity) {
            ui().error(QStringLiteral("Количество не может быть меньше потребности"));
            return;
        }
        // With need 0 a typed 0 passes the check above and is dropped here silently, leaving the
        // card open.
        if (quantity <= 0) return;
    }
    // Compares id and state against those taken in prepare, so a line whose state moved on is not
    // overwritten.
    if (!lines.stillAsShown(lineId, lineState)) {
        close();
        return;
    }
    const sql::Value typed = dm().decimal(value.trimmed());
    dm().cmd_all.execute(quantityMode
                             ? sql::statement("UPDATE stk_purchase.purchase_spec SET cnt={} where id={}", typed, sql::id(lineId))
                             : sql::statement("UPDATE stk_purchase.purchase_spec SET gds_price={} where id={}", typed,
                                              sql::id(lineId)));
    const RecordPosition position(lines.purchase_spec);
    lines.purchase_spec.refresh();
    position.restore(lines.purchase_spec);
    close();
}
