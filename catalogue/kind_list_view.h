/*
 * Declares the view of the nomenclature kind list TForm28.
 */
#pragma once
#include "catalogue/kind_list.h"
#include "data/widgets/list_view.h"

class TForm28View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm28View(TForm28& logic, QWidget* parent = nullptr);
};
