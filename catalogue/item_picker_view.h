/*
 * Declares the window of the second, read-only catalogue list.
 */
#pragma once
#include "catalogue/item_picker.h"
#include "data/widgets/list_view.h"

class TForm303View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm303View(TForm303& logic, QWidget* parent = nullptr);
};
