#include "app/main_window.h"

#include <gtest/gtest.h>

#include "test_db.h"

namespace {
}  // namespace
