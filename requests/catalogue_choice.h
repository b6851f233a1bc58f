#pragma once
// The item catalogue as the chooser of a document line (request lines, purchase lines).
#include <QString>

#include "catalogue/item_list.h"

class Forms;

// Opens the catalogue in chooser mode `mode` (the number of the calling window): "Добавить" and
// "Удалить" hidden, "Изменить" captioned "Выбрать", the shared `inventory_items` read with `query`
// and, when `filter` is not empty, that client filter switched on. The chosen row goes to
// `handBack`. Whatever happens inside, the catalogue gets its commands, and `inventory_items` its
// text, filter and closed state back.
void chooseFromCatalogue(Forms& forms, int mode, const QString& query, const QString& filter, HandBack handBack);
