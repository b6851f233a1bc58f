#pragma once
// The common checks of the cards that add a line to a document (request lines, purchase lines).
#include <QString>
#include <initializer_list>

#include "data/form.h"
#include "data/number_text.h"

class LineCard : public Form {
public:
    using Form::Form;

protected:
    struct TypedBox {
        const QString& text;
        const char* numberCaption;  // the box's caption when it takes a number, nullptr otherwise
    };
    // Every box filled, then every number box a number (a typed number goes into a statement
    // unquoted): the first refusal is shown and the index of its box returned; -1 when all are fine.
    int boxToFix(std::initializer_list<TypedBox> boxes);
};
