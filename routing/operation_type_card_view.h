/*
 * Declares the dialog over TForm9: a one-line name box and a plain-text description box, filled by
 * load and copied back by store.
 */
#pragma once
#include <QLineEdit>
#include <QPlainTextEdit>

#include "data/widgets/card_view.h"
#include "routing/operation_type_card.h"

class TForm9View : public CardView {
    Q_OBJECT
public:
    explicit TForm9View(TForm9& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm9& f_;
    QLineEdit* name_;
    QPlainTextEdit* description_;
};
