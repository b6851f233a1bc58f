/*
 * Declares the lines window's view, holding the header boxes and the commands it shows and enables
 * from its TForm69.
 */
#pragma once
#include "data/widgets/list_view.h"
#include "shipping/shipment_lines.h"

class QLineEdit;

class TForm69View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm69View(TForm69& logic, QWidget* parent = nullptr);
    void load() override;

    QLineEdit *numberBox, *contractorBox, *dateBox, *personBox;
    QPushButton *shipButton, *addButton, *deleteButton;

private:
    TForm69& f_;
};
