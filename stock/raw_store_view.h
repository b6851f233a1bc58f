/*
 * Declares the widget for TForm36; it holds the command buttons so load can show or hide them.
 */
#pragma once
#include "data/widgets/list_view.h"
#include "stock/raw_store.h"

class TForm36View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm36View(TForm36& logic, QWidget* parent = nullptr);
    void load() override;

protected:
    bool event(QEvent* e) override;

private:
    TForm36& f_;
    QPushButton *receive_, *transfer_, *consume_;
};
