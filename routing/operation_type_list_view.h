#pragma once
#include "data/widgets/list_view.h"
#include "routing/operation_type_list.h"

// The commands come before the search box here, unlike the other lists.
class TForm8View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm8View(TForm8& logic, QWidget* parent = nullptr);
    void load() override;

private:
    TForm8& f_;
    QPushButton *add_, *edit_, *delete_;
};
