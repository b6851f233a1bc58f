/*
 * Declares the order list window over TForm51, with its three command buttons.
 */
#pragma once
#include "data/widgets/list_view.h"
#include "shipping/finished_receipts.h"

class TForm51View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm51View(TForm51& logic, QWidget* parent = nullptr);
    void load() override;
    QPushButton *addButton, *changeButton, *deleteButton;

private:
    TForm51& f_;
};
