/*
 * The department card window's widgets, each mirroring one TForm31 field; `store_` has its
 * underscore because `store` already names the overridden method.
 */
#pragma once
#include <QCheckBox>
#include <QLineEdit>

#include "card_view.h"
#include "department_card.h"

class TForm31View : public CardView {
    Q_OBJECT
public:
    explicit TForm31View(TForm31& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QLineEdit *name, *description;
    KeyBox* parent;
    QCheckBox* store_;
    QComboBox* kind;

private:
    TForm31& card_;
};
