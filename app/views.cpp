#include "views.h"

#include "qt_ui.h"

// One line per window: ui.registerView<TFormNN, TFormNNView>([](TFormNN& f) { ...tour actions... });
void registerViews(QtUi& ui) {
    (void)ui;
}
