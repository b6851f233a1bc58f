/*
 * Declares TForm40's card widgets, kept public, and run, the wrapper that follows each command by
 * focusing the box the logic marked.
 */
#pragma once
#include <QGroupBox>
#include <QLabel>

#include "data/widgets/boxes.h"
#include "data/widgets/card_view.h"
#include "stock/chooser_box.h"
#include "stock/receipt_line_card.h"

class TForm40View : public CardView {
    Q_OBJECT
public:
    explicit TForm40View(TForm40& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    ChooserBox* item;
    NumberBox *quantity, *price;
    QLabel* unit;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void run(const std::function<void()>& fn);
    TForm40& f_;
    QGroupBox* group_;
};
