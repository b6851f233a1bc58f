/*
 * Declares the TForm59 list view, which is set up entirely in its constructor.
 */
#pragma once
#include "data/widgets/list_view.h"
#include "stock/demand.h"

class TForm59View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm59View(TForm59& logic, QWidget* parent = nullptr);
};
