/*
 * Declares the view of the new-line card: a material chooser, quantity and price number boxes and
 * a unit label, bound by reference to the TForm63 it shows.
 */
#pragma once
#include <QGroupBox>
#include <QLabel>

#include "data/widgets/boxes.h"
#include "data/widgets/card_view.h"
#include "purchasing/purchase_line_card.h"
#include "requests/card_rows.h"

class TForm63View : public CardView {
    Q_OBJECT
public:
    explicit TForm63View(TForm63& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    ChooserBox* material;
    NumberBox *quantity, *price;
    QLabel* unit;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyFocus();
    TForm63& f_;
    QGroupBox* group_;
};
