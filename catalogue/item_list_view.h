#pragma once
#include "catalogue/item_list.h"
#include "data/widgets/list_view.h"

class TForm3View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm3View(TForm3& logic, QWidget* parent = nullptr);
    void load() override;

private:
    TForm3& f_;
    QPushButton *add_, *edit_, *delete_;
};

// Painted items are shown on light green (both catalogue lists).
void paintPaintedRows(DataGrid* grid);
