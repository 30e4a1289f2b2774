// Golden files: compared exactly, rewritten with BIVAK_UPDATE_EXPECTED=1 after review.
#pragma once

#include <string>

namespace bivak::test {

// Whether this run rewrites the golden files instead of comparing with them.
bool UpdatingExpected();

// Empty when `actual` equals the golden file at `path`; else a description of where they
// first differ. When updating, the golden file is rewritten instead.
std::string CompareWithGolden(const std::string& path, const std::string& actual);

}  // namespace bivak::test
