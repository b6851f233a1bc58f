/*
 * Declares the dialog view of TForm33. It holds a reference to the logic, which must outlive it,
 * and pointers to child widgets that the constructor creates and that load() and store() keep in
 * step with the logic.
 */
#pragma once
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/widgets/form_view.h"
#include "data/widgets/grid.h"
#include "routing/tech_process.h"

class TForm33View : public FormView {
    Q_OBJECT
public:
    explicit TForm33View(TForm33& logic, QWidget* parent = nullptr);
    void load() override;
    void store() override;
    // After a refused save the focus goes to the box to fix.
    void applyFocus();

private:
    TForm33& f_;
    QGroupBox* header_;
    QLineEdit *item_, *name_, *material_;
    QPushButton *chooseItem_, *chooseMaterial_;
    QLabel* total_;
    DataGrid* grid_;
    QPushButton *add_, *edit_, *delete_, *saveExit_;
};
