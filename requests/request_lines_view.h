/*
 * Declares the lines view, with its header boxes, its command buttons and a reference to the
 * `TForm42` logic it reflects.
 */
#pragma once
#include <QLineEdit>

#include "data/widgets/list_view.h"
#include "requests/request_lines.h"

class TForm42View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm42View(TForm42& logic, QWidget* parent = nullptr);
    void load() override;

    QLineEdit *number, *mnfDate, *contractor, *outDate, *person;
    QPushButton *addButton, *deleteButton;

private:
    TForm42& f_;
};
