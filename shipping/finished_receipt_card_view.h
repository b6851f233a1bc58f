/*
 * Declares the card view of TForm54: a date box and department and warehouse key boxes, filled by
 * load and read back by store.
 */
#pragma once
#include "data/widgets/card_view.h"
#include "shipping/finished_receipt_card.h"

class QDateEdit;

class TForm54View : public CardView {
    Q_OBJECT
public:
    explicit TForm54View(TForm54& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QDateEdit* dateBox;
    KeyBox *departmentBox, *warehouseBox;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm54& f_;
};
