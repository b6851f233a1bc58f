/*
 * Declares TForm60's view, exposing the supplier cell's button delegate.
 */
#pragma once
#include "data/widgets/list_form_view.h"
#include "purchasing/cell_button.h"
#include "purchasing/purchase_list.h"

class TForm60View : public ListFormView {
    Q_OBJECT
public:
    explicit TForm60View(TForm60& logic, QWidget* parent = nullptr);

    TextWithButtonDelegate* supplierCell;
};
