// Golden files in tests/expected/installer: compared exactly, rewritten with
// BIVAK_UPDATE_EXPECTED=1.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/installer/temp_folder.h"

namespace bivak::testing {

inline std::string ExpectedPath(const std::string& name) {
  return std::string(BIVAK_TEST_SOURCE_DIR) + "/tests/expected/installer/" + name;
}

inline bool UpdatingExpected() {
  const char* update = std::getenv("BIVAK_UPDATE_EXPECTED");
  return update != nullptr && std::strcmp(update, "1") == 0;
}

// Compares `actual` with the golden file `name` (or rewrites it).
inline void ExpectMatchesGolden(const std::string& name, const std::string& actual) {
  if (UpdatingExpected()) {
    WriteHostFile(ExpectedPath(name), actual);
    return;
  }
  const std::string expected = ReadHostFile(ExpectedPath(name));
  EXPECT_FALSE(expected.empty()) << "no golden file " << ExpectedPath(name)
                                 << "; run with BIVAK_UPDATE_EXPECTED=1";
  EXPECT_TRUE(actual == expected) << "differs from " << ExpectedPath(name) << ":\n" << actual;
}

}  // namespace bivak::testing
