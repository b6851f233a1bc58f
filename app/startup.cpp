#include "startup.h"

#include "data/subsystems.h"

void createWorkingWindows(Forms& forms) {
    // The order is that of the windows' numbers as the plant's program always made them: TForm2,
    // TForm3, TForm4, TForm5, TForm7, TForm8, TForm9, TForm10, TForm11, TForm18, TForm19, TForm14,
    // TForm26, TForm27, TForm28, TForm29, TForm30, TForm31, TForm32, TForm33, TForm34, TForm35,
    // TForm36, TForm37, TForm38, TForm39, TForm40, TForm41, TForm42, TForm43, TForm44, TForm45,
    // TForm46, TForm47, TForm48, TForm50, TForm51, TForm303, TForm53, TForm54, TForm58, TForm59,
    // TForm60, TForm61, TForm62, TForm63, TForm65, TForm66, TForm67, TForm68, TForm69, TForm70,
    // TForm71, TForm72, TForm73, TForm74, TForm78. Each folder gives its windows their places in it.
    for (const Subsystems::Window& w : Subsystems::all().startupWindows()) w.create(forms);
}
