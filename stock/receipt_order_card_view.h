/*
 * Declares the Qt view of the TForm39 card: public boxes filled by load and read by store, plus a
 * private run wrapper that applies the form's focus request after each command.
 */
#pragma once
#include <QDateEdit>

#include "data/widgets/boxes.h"
#include "data/widgets/card_view.h"
#include "stock/chooser_box.h"
#include "stock/receipt_order_card.h"

class TForm39View : public CardView {
    Q_OBJECT
public:
    explicit TForm39View(TForm39& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QLineEdit* number;
    QDateEdit* date;
    DigitsBox* document;
    ChooserBox* supplier;
    KeyBox* storeBox;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void run(const std::function<void()>& fn);
    TForm39& f_;
};
