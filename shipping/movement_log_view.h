/*
 * Declares the movement log's view, its "Все" tick box and warehouse chooser, and the TForm74
 * logic they write to.
 */
#pragma once
#include "data/widgets/card_view.h"
#include "data/widgets/list_view.h"
#include "shipping/movement_log.h"

class QCheckBox;

class TForm74View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm74View(TForm74& logic, QWidget* parent = nullptr);
    void load() override;

    QCheckBox* allBox;
    KeyBox* warehouseBox;

private:
    TForm74& f_;
};
