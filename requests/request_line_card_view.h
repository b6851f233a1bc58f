/*
 * View of the new-line card TForm44. It exposes the card's widgets and keeps the group box whose
 * title load sets from the request number.
 */
#pragma once
#include <QGroupBox>
#include <QLabel>

#include "data/widgets/boxes.h"
#include "data/widgets/card_view.h"
#include "requests/card_rows.h"
#include "requests/request_line_card.h"

class TForm44View : public CardView {
    Q_OBJECT
public:
    explicit TForm44View(TForm44& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    ChooserBox* product;
    QLabel *unit, *cost;
    NumberBox *quantity, *price;
    KeyBox* ral;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyFocus();
    TForm44& f_;
    QGroupBox* group_;
};
