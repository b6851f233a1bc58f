#pragma once
#include "data/widgets/list_view.h"
#include "routing/tech_process_list.h"

// The commands come before the search box here, unlike the other lists.
class TForm4View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm4View(TForm4& logic, QWidget* parent = nullptr);
    void load() override;

private:
    TForm4& f_;
    QPushButton *add_, *delete_;
};
