#pragma once
// Half of a cycle, for the test of the include check.
#include "b/b.h"
