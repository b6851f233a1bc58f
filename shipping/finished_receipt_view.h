/*
 * Declares the receipt window on TForm53, with the header boxes, the two stacked grids and the
 * three buttons as members that load switches between.
 */
#pragma once
#include "data/widgets/form_view.h"
#include "data/widgets/grid.h"
#include "shipping/finished_receipt.h"

class QLineEdit;
class QPushButton;
class QStackedWidget;

class TForm53View : public FormView {
    Q_OBJECT
public:
    explicit TForm53View(TForm53& logic, QWidget* parent = nullptr);
    void load() override;

    QLineEdit *sourceBox, *dateBox, *warehouseBox;
    QStackedWidget* grids;
    DataGrid *linesGrid, *candidatesGrid;
    QPushButton *acceptButton, *saveButton, *cancelButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm53& f_;
};
