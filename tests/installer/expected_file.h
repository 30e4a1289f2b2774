// Golden files of the installer in tests/expected/installer.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/golden.h"

namespace bivak::test {

inline std::string ExpectedPath(const std::string& name) {
  return std::string(BIVAK_TEST_SOURCE_DIR) + "/tests/expected/installer/" + name;
}

// Compares `actual` with the golden file `name` (or rewrites it).
inline void ExpectMatchesGolden(const std::string& name, const std::string& actual) {
  EXPECT_EQ(CompareWithGolden(ExpectedPath(name), actual), "");
}

}  // namespace bivak::test
