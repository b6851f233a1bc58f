/*
 * Card helpers: a labelled form row whose label's buddy is the field, and a chooser box given a
 * minimum width.
 */
#include "requests/card_rows.h"

QLabel* addLabelledRow(QFormLayout* form, const QString& caption, QWidget* field, QLayout* row) {
    auto* label = new QLabel(caption, form->parentWidget());
    label->setBuddy(field);
    if (row) form->addRow(label, row);
    else form->addRow(label, field);
    return label;
}

ChooserBox* chooserBox(QWidget* parent, int width) {
    auto* box = new ChooserBox(parent);
    box->edit->setMinimumWidth(width);
    return box;
}
