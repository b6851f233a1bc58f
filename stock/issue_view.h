/*
 * Declares the card widget of TForm72; load fills its public boxes from the logic's fields and
 * store reads them back.
 */
#pragma once
#include <QGroupBox>
#include <QLabel>

#include "data/widgets/boxes.h"
#include "data/widgets/card_view.h"
#include "stock/issue.h"

class TForm72View : public CardView {
    Q_OBJECT
public:
    explicit TForm72View(TForm72& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    NumberBox* quantity;
    QLabel* need;
    KeyBox *storeBox, *paintBox;

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* e) override;

private:
    /* Runs a logic handler, then applies the focus the handler asked for. */
    void run(const std::function<void()>& fn);
    void applyFocus();
    TForm72& f_;
    QGroupBox* group_;
};
