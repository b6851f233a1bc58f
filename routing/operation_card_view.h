/*
 * Declares the dialog over TForm10, holding the form and the four boxes that the constructor
 * creates and load and store fill.
 */
#pragma once
#include <QLineEdit>

#include "data/widgets/boxes.h"
#include "data/widgets/card_view.h"
#include "routing/operation_card.h"

class TForm10View : public CardView {
    Q_OBJECT
public:
    explicit TForm10View(TForm10& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm10& f_;
    DigitsBox* position_;
    QLineEdit* type_;
    KeyBox* kind_;
    NumberBox* price_;
};
