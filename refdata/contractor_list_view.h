/*
 * The contractor list's window: the common grid, search box and commands of ListFormView, plus a
 * public `requests` check box.
 */
#pragma once
#include <QCheckBox>

#include "contractor_list.h"
#include "list_form_view.h"

class TForm34View : public ListFormView {
    Q_OBJECT
public:
    explicit TForm34View(TForm34& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;

    QCheckBox* requests;

private:
    TForm34& list_;
};
