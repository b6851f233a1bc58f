/*
 * Declares the view of the purchase request card; it holds a reference to its TForm61, so the
 * logic object must outlive the view.
 */
#pragma once
#include <QDateEdit>

#include "data/widgets/card_view.h"
#include "purchasing/purchase_card.h"
#include "requests/card_rows.h"

class TForm61View : public CardView {
    Q_OBJECT
public:
    explicit TForm61View(TForm61& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    ChooserBox *person, *supplier;
    QDateEdit* delivery;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyFocus();
    TForm61& f_;
};
