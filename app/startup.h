#pragma once
class Forms;

// Creates the working windows once each, in the documented order (the data module, the login window
// and the main window come first, made by start-up itself). A window joins the list with its place
// in its folder's registration (data/subsystems.h).
void createWorkingWindows(Forms& forms);
