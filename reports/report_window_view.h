/*
 * Declares the report window: public pointers to its widgets, filled by the constructor, and a
 * reference to the TForm18 whose kind, dates and commands they show.
 */
#pragma once
#include <array>

#include "data/widgets/form_view.h"
#include "reports/report_window.h"

class QDateEdit;
class QPushButton;
class QRadioButton;

class TForm18View : public FormView {
    Q_OBJECT
public:
    explicit TForm18View(TForm18& logic);
    void load() override;
    void store() override;

    std::array<QRadioButton*, 3> kinds{};  // "Все", "Готовая продукция", "Заготовки"
    QDateEdit* fromBox;
    QDateEdit* toBox;
    std::array<QPushButton*, 5> reports{};
    QPushButton* exportButton;
    QPushButton* exitButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TForm18& form_;
};
