/*
 * Declares the positions list's view, built over a TForm26.
 */
#pragma once
#include "list_form_view.h"
#include "position_list.h"

class TForm26View : public ListFormView {
    Q_OBJECT
public:
    explicit TForm26View(TForm26& logic, QWidget* parent = nullptr);
};
