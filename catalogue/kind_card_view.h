/*
 * Declares the Qt view of the kind card, which keeps a reference to its TForm29.
 */
#pragma once
#include <QLineEdit>

#include "catalogue/kind_card.h"
#include "data/widgets/card_view.h"

class TForm29View : public CardView {
    Q_OBJECT
public:
    explicit TForm29View(TForm29& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm29& f_;
    QLineEdit* name_;
    KeyBox* department_;
};
