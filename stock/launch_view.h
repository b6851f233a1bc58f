/*
 * Declares the list view of TForm47, which keeps the ship button so that load can hide it.
 */
#pragma once
#include "data/widgets/list_view.h"
#include "stock/launch.h"

class TForm47View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm47View(TForm47& logic, QWidget* parent = nullptr);
    void load() override;

private:
    TForm47& f_;
    QPushButton* ship_;
};
