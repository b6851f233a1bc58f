#pragma once
#include "data/widgets/list_view.h"
#include "purchasing/cell_button.h"
#include "purchasing/purchase_list.h"

class TForm60View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm60View(TForm60& logic, QWidget* parent = nullptr);

    QPushButton *addButton, *editButton, *deleteButton;
    TextWithButtonDelegate* supplierCell;

private:
    TForm60& f_;
};
