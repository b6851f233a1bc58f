/*
 * Declares the Qt view of TForm62; it keeps a reference to the logic and exposes its header boxes,
 * cell delegates and command buttons as public members.
 */
#pragma once
#include <QLineEdit>

#include "data/widgets/list_view.h"
#include "purchasing/cell_button.h"
#include "purchasing/purchase_lines.h"

class TForm62View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm62View(TForm62& logic, QWidget* parent = nullptr);
    void load() override;
    // "Выход", Escape and the frame ask the window first.
    void reject() override;

    QLineEdit *number, *supplier, *delivery, *person;
    TextWithButtonDelegate *quantityCell, *priceCell;
    QPushButton *addButton, *deleteButton;

private:
    TForm62& f_;
};
