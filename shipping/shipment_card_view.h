/*
 * Declares the shipment card's view: its boxes and chooser buttons, the run() helper that applies
 * the logic's focus request, and the filter for clicks on the boxes.
 */
#pragma once
#include "data/widgets/card_view.h"
#include "shipping/shipment_card.h"

class QDateEdit;

class TForm68View : public CardView {
    Q_OBJECT
public:
    explicit TForm68View(TForm68& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QLineEdit *contractorBox, *personBox;
    QPushButton *chooseContractor, *choosePerson;
    QDateEdit* dateBox;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(void (TForm68::*fn)());
    TForm68& f_;
};
