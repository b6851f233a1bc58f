/*
 * Declares the document list's view, which keeps its Добавить button so it can be shown or hidden
 * by mode.
 */
#pragma once
#include "data/widgets/list_view.h"
#include "shipping/shipment_list.h"

class TForm67View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm67View(TForm67& logic, QWidget* parent = nullptr);
    void load() override;
    QPushButton* addButton;

private:
    TForm67& f_;
};
