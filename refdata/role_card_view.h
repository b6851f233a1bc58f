/*
 * Declares the role card's dialog; card_ refers to the TForm58 whose name, system name and flag
 * load and store copy.
 */
#pragma once
#include <QCheckBox>
#include <QLineEdit>

#include "card_view.h"
#include "role_card.h"

class TForm58View : public CardView {
    Q_OBJECT
public:
    explicit TForm58View(TForm58& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QLineEdit *name, *systemName;
    QCheckBox* active;

private:
    TForm58& card_;
};
