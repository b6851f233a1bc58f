#pragma once
// The program's own pictures, painted in code: the main window's background (a painting line with
// parts on an overhead conveyor going through a spray booth) and the window icon (a paint drop).
#include <QIcon>
#include <QPixmap>

inline constexpr int kMainClientWidth = 937;
inline constexpr int kMainClientHeight = 465;

QPixmap mainBackground();
QIcon programIcon();
