#pragma once
// The item catalogue as the chooser of a document line (request lines, purchase lines).
#include <QString>

#include "catalogue/item_list.h"

class Forms;

// The catalogue's text while it chooses a document line: the items that `condition` admits, each
// with its type, kind, unit, number of tech processes and the source material of its tech process.
QString catalogueChoiceQuery(const QString& condition);

// The catalogue's chooser (TForm3::chooseOver) for window TForm{mode} over `query`, with the client
// filter `filter` switched on when it is not empty; the chosen row goes to `handBack`. Whatever
// happens inside, the catalogue gets its commands and mode, and `inventory_items` its text and
// filter back.
void chooseFromCatalogue(Forms& forms, int mode, const QString& query, const QString& filter, HandBack handBack);
