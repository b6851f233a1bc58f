#include "shopfloor/journal.h"

#include <gtest/gtest.h>

#include "test_db.h"

namespace {
}  // namespace
