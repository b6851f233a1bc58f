#include "views.h"

#include "app/login.h"
#include "app/login_view.h"
#include "app/main_window.h"
#include "app/main_window_view.h"
#include "data/widgets/subsystem_views.h"

// The start-up windows here; every other window's view is registered by its own folder.
void registerViews(QtUi& ui) {
    ui.registerView<TForm23, TForm23View>();
    // The tour runs every command of the menu that is enabled, except leaving.
    ui.registerView<TForm1, TForm1View>([](TForm1& f) {
        for (const TForm1::MenuCommand& c : TForm1::menuCommands())
            if (f.enabled(c) && c.own != &TForm1::onExit) f.forms.run([&] { f.onMenu(c); });
    });
    registerSubsystemViews(ui);
}
