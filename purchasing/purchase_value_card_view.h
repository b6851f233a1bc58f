/*
 * Card view over a TForm66: one captioned number box in a group box, both public so tests can
 * check the shown caption, value and focus.
 */
#pragma once
#include <QGroupBox>
#include <QLabel>

#include "data/widgets/boxes.h"
#include "data/widgets/card_view.h"
#include "purchasing/purchase_value_card.h"

class TForm66View : public CardView {
    Q_OBJECT
public:
    explicit TForm66View(TForm66& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QLabel* label;
    NumberBox* value;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm66& f_;
    QGroupBox* group_;
};
