#pragma once
#include <QLineEdit>
#include <QPushButton>

#include "data/widgets/form_view.h"
#include "data/widgets/grid.h"
#include "purchasing/cell_button.h"
#include "purchasing/purchase_lines.h"

class TForm62View : public FormView {
    Q_OBJECT
public:
    explicit TForm62View(TForm62& logic, QWidget* parent = nullptr);
    void load() override;
    // "Выход", Escape and the frame ask the window first.
    void reject() override;

    QLineEdit *number, *supplier, *delivery, *person;
    DataGrid* grid;
    TextWithButtonDelegate *quantityCell, *priceCell;
    QPushButton *addButton, *deleteButton, *exitButton;

private:
    TForm62& f_;
};
