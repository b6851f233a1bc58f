/*
 * Grid window view for TForm46, built over its app_spec query.
 */
#pragma once
#include "data/widgets/list_view.h"
#include "requests/current_production.h"

class TForm46View : public ListWindowView {
    Q_OBJECT
public:
    explicit TForm46View(TForm46& logic, QWidget* parent = nullptr);
};
