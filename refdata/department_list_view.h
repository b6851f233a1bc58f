/*
 * Declares the department list window, which only sets its columns.
 */
#pragma once
#include "department_list.h"
#include "list_form_view.h"

class TForm30View : public ListFormView {
    Q_OBJECT
public:
    explicit TForm30View(TForm30& logic, QWidget* parent = nullptr);
};
