// Logic that reaches a widget by its module path, for the test of the include check.
#include <QtWidgets/QWidget>
