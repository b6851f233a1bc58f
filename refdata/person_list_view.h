/*
 * Declares the personnel list's view, built over a TForm5.
 */
#pragma once
#include "list_form_view.h"
#include "person_list.h"

class TForm5View : public ListFormView {
    Q_OBJECT
public:
    explicit TForm5View(TForm5& logic, QWidget* parent = nullptr);
};
