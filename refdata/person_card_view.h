/*
 * Declares the personnel card's dialog; its widgets are public, and card_ refers to the TForm2
 * whose fields load and store copy.
 */
#pragma once
#include <QLineEdit>

#include "card_view.h"
#include "person_card.h"

class TForm2View : public CardView {
    Q_OBJECT
public:
    explicit TForm2View(TForm2& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QLineEdit *surname, *firstName, *patronymic;
    KeyBox *department, *position, *role;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm2& card_;
};
