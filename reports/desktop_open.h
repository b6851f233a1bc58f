#pragma once
#include <QString>

// Opens a finished file with the program the desktop keeps for its type; false when there is none.
bool openWithDesktop(const QString& path);
