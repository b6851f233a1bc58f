#pragma once
// Form rows of the document cards whose label names the box.
#include <QFormLayout>
#include <QLabel>

#include "stock/chooser_box.h"

// A row of the form: `caption` as the label of `field` (or of the layout `row` holding it), with
// `field` as the label's buddy.
QLabel* addLabelledRow(QFormLayout* form, const QString& caption, QWidget* field, QLayout* row = nullptr);

// A chooser box at least `width` wide.
ChooserBox* chooserBox(QWidget* parent, int width);
