/*
 * Declares the card view of the transfer window; it keeps a reference to its TForm73 and exposes
 * its boxes publicly so tests can reach them.
 */
#pragma once
#include "data/widgets/boxes.h"
#include "data/widgets/card_view.h"
#include "shipping/transfer.h"

class QGroupBox;

class TForm73View : public CardView {
    Q_OBJECT
public:
    explicit TForm73View(TForm73& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QGroupBox* group;
    QLineEdit *sourceWarehouseBox, *sourceBalanceBox, *targetBalanceBox;
    KeyBox* targetBox;
    NumberBox* quantityBox;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyFocus();
    TForm73& f_;
};
