#pragma once
#include "data/widgets/list_view.h"
#include "requests/request_list.h"

class TForm41View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm41View(TForm41& logic, QWidget* parent = nullptr);
    void load() override;

    QPushButton *addButton, *editButton, *deleteButton;

private:
    TForm41& f_;
};

// Column of a date (or date and time) shown as DD.MM.YYYY (and HH:MM).
GridColumn dateShownColumn(const QString& title, const QString& field, int width = 90);
GridColumn dateTimeShownColumn(const QString& title, const QString& field, int width = 120);
