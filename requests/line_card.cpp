/*
 * Checks a line card's boxes in two passes, so an empty box is reported before any malformed
 * number.
 */
#include "requests/line_card.h"

int LineCard::boxToFix(std::initializer_list<TypedBox> boxes) {
    int index = 0;
    for (const TypedBox& b : boxes) {
        if (b.text.trimmed().isEmpty()) {
            ui().error(kAllFieldsRequired);
            return index;
        }
        ++index;
    }
    index = 0;
    for (const TypedBox& b : boxes) {
        if (b.numberCaption && !requireNumber(b.text.trimmed(), QString::fromUtf8(b.numberCaption))) return index;
        ++index;
    }
    return -1;
}
