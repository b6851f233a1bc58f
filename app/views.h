#pragma once
class QtUi;
// Tells the Ui which view shows which window (and what the screenshot tour does inside it).
void registerViews(QtUi& ui);
