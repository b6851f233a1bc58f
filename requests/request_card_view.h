#pragma once
#include <QDateEdit>

#include "data/widgets/card_view.h"
#include "requests/card_rows.h"
#include "requests/request_card.h"

class TForm43View : public CardView {
    Q_OBJECT
public:
    explicit TForm43View(TForm43& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    ChooserBox *contractor, *person;
    QDateEdit *mnfDate, *outDate;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyFocus();
    TForm43& f_;
};

// A date picker as the cards use it: DD.MM.YYYY with a calendar.
QDateEdit* datePicker(QWidget* parent);
