/*
 * Declares the views of the read-only roles list and the role administration list, each built over
 * its logic form.
 */
#pragma once
#include "list_form_view.h"
#include "role_admin.h"
#include "role_list.h"

class TForm32View : public ListFormView {
    Q_OBJECT
public:
    explicit TForm32View(TForm32& logic, QWidget* parent = nullptr);
};

class TForm35View : public ListFormView {
    Q_OBJECT
public:
    explicit TForm35View(TForm35& logic, QWidget* parent = nullptr);
};
