/*
 * Declares the TForm37 list view, holding its command buttons so load can show or hide them.
 */
#pragma once
#include "data/widgets/list_view.h"
#include "stock/receipt_orders.h"

class TForm37View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm37View(TForm37& logic, QWidget* parent = nullptr);
    void load() override;

private:
    TForm37& f_;
    QPushButton *add_, *edit_, *delete_;
};
