#pragma once
#include "data/widgets/list_form_view.h"
#include "requests/request_list.h"

class TForm41View : public ListFormView {
    Q_OBJECT
public:
    explicit TForm41View(TForm41& logic, QWidget* parent = nullptr);
};

// Column of a date (or date and time) shown as DD.MM.YYYY (and HH:MM).
GridColumn dateShownColumn(const QString& title, const QString& field, int width = 90);
GridColumn dateTimeShownColumn(const QString& title, const QString& field, int width = 120);
