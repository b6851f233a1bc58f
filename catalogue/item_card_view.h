/*
 * Declares the Qt view of the item card, which keeps a reference to its TForm7 and pointers to the
 * name box, five number boxes and three drop-downs.
 */
#pragma once
#include <QLineEdit>

#include "catalogue/item_card.h"
#include "data/widgets/boxes.h"
#include "data/widgets/card_view.h"

class TForm7View : public CardView {
    Q_OBJECT
public:
    explicit TForm7View(TForm7& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm7& f_;
    QLineEdit* marka_;
    NumberBox *massa_, *width_, *thick_, *massaKg_, *ralCons_;
    KeyBox *unit_, *kind_, *type_;
};
