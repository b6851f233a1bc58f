#pragma once
#include "data/widgets/boxes.h"
#include "data/widgets/card_view.h"
#include "data/widgets/grid.h"
#include "shopfloor/work_record.h"

class QDateEdit;
class QGroupBox;
class QLabel;

class TForm11View : public CardView {
    Q_OBJECT
public:
    explicit TForm11View(TForm11& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QGroupBox* group;
    KeyBox *productBox, *lineBox;
    QLineEdit *workerBox, *operationBox;
    QPushButton* chooseWorker;
    NumberBox *quantityBox, *basePriceBox, *totalPriceBox, *sumBox;
    DigitsBox *hoursBox, *defectsBox;
    QDateEdit* dateBox;
    QLabel* recordLabel;
    DataGrid* brigadeGrid;
    QPushButton *addMember, *removeMember, *divideButton, *exitButton;

    // "Выход", Escape and the frame's close button discard the brigade list.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A command of the window; afterwards the focus goes where the logic asks.
    void run(void (TForm11::*fn)());
    void applyFocus();
    TForm11& f_;
    bool running_ = false;
};
