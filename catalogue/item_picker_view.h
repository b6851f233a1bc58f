#pragma once
#include "catalogue/item_picker.h"
#include "catalogue/view_parts.h"

class TForm303View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm303View(TForm303& logic, QWidget* parent = nullptr);
};
