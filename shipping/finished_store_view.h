/*
 * Declares the store window's view, its three command buttons and the TForm50 logic it drives.
 */
#pragma once
#include "data/widgets/list_view.h"
#include "shipping/finished_store.h"

class TForm50View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm50View(TForm50& logic, QWidget* parent = nullptr);
    QPushButton *receiptsButton, *transferButton, *shippingButton;

private:
    TForm50& f_;
};
