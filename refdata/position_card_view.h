/*
 * Declares the position card's dialog; card_ refers to the TForm27 whose fields load and store
 * copy.
 */
#pragma once
#include <QLineEdit>

#include "card_view.h"
#include "position_card.h"

class TForm27View : public CardView {
    Q_OBJECT
public:
    explicit TForm27View(TForm27& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QLineEdit *name, *description;
    KeyBox* department;

private:
    TForm27& card_;
};
