#pragma once
#include "catalogue/kind_list.h"
#include "catalogue/view_parts.h"

class TForm28View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm28View(TForm28& logic, QWidget* parent = nullptr);
};
