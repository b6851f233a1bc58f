#pragma once
// The other half of the cycle.
#include "a/a.h"
