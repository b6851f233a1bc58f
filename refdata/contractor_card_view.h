/*
 * View of the contractor card: four public text boxes, public so tests can reach them, bound to
 * the TForm14 they edit.
 */
#pragma once
#include <QLineEdit>

#include "card_view.h"
#include "contractor_card.h"

class TForm14View : public CardView {
    Q_OBJECT
public:
    explicit TForm14View(TForm14& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QLineEdit *shortName, *fullName, *inn, *ogrn;

private:
    TForm14& card_;
};
