#pragma once
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "data/widgets/form_view.h"
#include "data/widgets/grid.h"
#include "requests/request_lines.h"

class TForm42View : public FormView {
    Q_OBJECT
public:
    explicit TForm42View(TForm42& logic, QWidget* parent = nullptr);
    void load() override;

    QLineEdit *number, *mnfDate, *contractor, *outDate, *person;
    DataGrid* grid;
    QPushButton *addButton, *deleteButton, *exitButton;

private:
    TForm42& f_;
};

class QGridLayout;
// A read-only box of a document header with its label before it, at `row` and the pair of grid
// columns from `column` on.
QLineEdit* addHeaderBox(QGridLayout* grid, int row, int column, const QString& caption, int width);
