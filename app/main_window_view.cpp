#include "main_window_view.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/artwork.h"
#include "data/datamodule.h"

TForm1View::TForm1View(TForm1& f) : FormView(f), form_(f) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    auto* picture = new QLabel(this);
    picture->setPixmap(mainBackground());
    picture->setFixedSize(kMainClientWidth, kMainClientHeight);
    layout->addWidget(picture);

    QMenu* current = nullptr;
    for (const TForm1::MenuCommand& c : TForm1::menuCommands()) {
        QAction* action = nullptr;
        if (c.menu.isEmpty()) {
            action = menuBar->addAction(c.item);
            current = nullptr;
        } else {
            if (!current || current->title() != c.menu) {
                current = menuBar->addMenu(c.menu);
                menus_.push_back(current);
            }
            action = c.separator() ? (current->addSeparator(), nullptr) : current->addAction(c.item);
        }
        actions.push_back(action);
        if (action && TForm1::hasCommand(c))
            connect(action, &QAction::triggered, this, [this, &c] { command([this, &c] { form_.onMenu(c); }); });
    }

    // The version check runs from the moment the window exists, logged in or not.
    versionTimer.setInterval(30000);
    connect(&versionTimer, &QTimer::timeout, this, &TForm1View::onTimer);
    versionTimer.start();
    fixBorder();
}

void TForm1View::onTimer() {
    // A tick that arrives while a command is still working (its progress lets timers through)
    // waits for the next one: the check must not join that command's transaction. Nor does it run
    // while a lost connection is being dealt with.
    if (form_.dm().commandRunning() || form_.forms.connectionLost()) return;
    command([this] { form_.onVersionTimer(); });
}

void TForm1View::load() {
    FormView::load();
    const auto& rows = TForm1::menuCommands();
    for (size_t i = 0; i < rows.size(); ++i)
        if (actions[i]) actions[i]->setEnabled(form_.enabled(rows[i]));
    for (QMenu* m : menus_) {
        m->setEnabled(form_.menuEnabled(m->title()));
        m->menuAction()->setEnabled(m->isEnabled());
    }
}
