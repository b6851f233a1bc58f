#pragma once
#include "data/widgets/list_view.h"
#include "stock/purchase_line_picker.h"

class TForm65View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm65View(TForm65& logic, QWidget* parent = nullptr);
    void store() override;

private:
    TForm65& f_;
    QList<int> chosen_;  // grid rows in the order they were chosen
};
