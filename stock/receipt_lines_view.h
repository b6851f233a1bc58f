/*
 * Declares the receipt order view for TForm38; its header fields are members so load can fill
 * them.
 */
#pragma once
#include <QLabel>
#include <QLineEdit>

#include "data/widgets/list_view.h"
#include "stock/receipt_lines.h"

class TForm38View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm38View(TForm38& logic, QWidget* parent = nullptr);
    void load() override;

    QLineEdit *number, *date, *supplier, *document;
    QLabel* store;

private:
    TForm38& f_;
};
