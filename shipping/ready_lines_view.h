/*
 * Declares the ready lines view, with its tick box and Выбрать button over TForm70.
 */
#pragma once
#include "data/widgets/list_view.h"
#include "shipping/ready_lines.h"

class QCheckBox;

class TForm70View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm70View(TForm70& logic, QWidget* parent = nullptr);
    void load() override;

    QCheckBox* allBox;
    QPushButton* chooseButton;

private:
    TForm70& f_;
};
