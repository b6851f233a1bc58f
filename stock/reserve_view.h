/*
 * Declares the reserve window view, which keeps a reference to its TForm48 logic.
 */
#pragma once
#include <QLineEdit>

#include "data/widgets/list_view.h"
#include "stock/reserve.h"

class TForm48View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm48View(TForm48& logic, QWidget* parent = nullptr);
    void load() override;

    QLineEdit *product, *material;

private:
    /* The logic is held by reference, so it must outlive the view. */
    TForm48& f_;
};
