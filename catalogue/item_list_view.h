#pragma once
#include "catalogue/item_list.h"
#include "catalogue/view_parts.h"

class TForm3View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm3View(TForm3& logic, QWidget* parent = nullptr);
    void load() override;

private:
    TForm3& f_;
    QPushButton *add_, *edit_, *delete_;
};
