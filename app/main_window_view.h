#pragma once
#include <QTimer>
#include <vector>

#include "app/main_window.h"
#include "data/widgets/form_view.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

class TForm1View : public FormView {
    Q_OBJECT
public:
    explicit TForm1View(TForm1& logic);
    void load() override;

    QMenuBar* menuBar;
    // The action of each row of TForm1::menuCommands() (nullptr for separators), same order.
    std::vector<QAction*> actions;
    QTimer versionTimer;

private:
    void onTimer();
    TForm1& form_;
    std::vector<QMenu*> menus_;
};
