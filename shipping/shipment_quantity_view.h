/*
 * Declares the quantity window's view: its group box, the quantity and store boxes, and
 * applyFocus, which follows the form's focus field.
 */
#pragma once
#include "data/widgets/boxes.h"
#include "data/widgets/card_view.h"
#include "shipping/shipment_quantity.h"

class QGroupBox;

class TForm71View : public CardView {
    Q_OBJECT
public:
    explicit TForm71View(TForm71& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QGroupBox* group;
    NumberBox* quantityBox;
    KeyBox* storeBox;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyFocus();
    TForm71& f_;
};
