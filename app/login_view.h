#pragma once
#include <QTimer>

#include "app/login.h"
#include "data/widgets/form_view.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm23View : public FormView {
    Q_OBJECT
public:
    explicit TForm23View(TForm23& logic);
    void load() override;
    void store() override;

    // The activation the window gets from the window system, also callable by the tour.
    void activate();
    // Esc and the frame's close button: "Отмена".
    void reject() override;

    QLabel* serverLabel;
    QLineEdit* loginBox;
    QLineEdit* passwordBox;
    QComboBox* themeBox;
    QPushButton* enterButton;
    QPushButton* cancelButton;

protected:
    bool event(QEvent* e) override;

private:
    TForm23& form_;
    QTimer closeTimer_;
    bool activating_ = false;
};
