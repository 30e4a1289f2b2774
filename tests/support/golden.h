// Golden files: compared exactly, rewritten with BIVAK_UPDATE_EXPECTED=1 after review.
#pragma once

#include <string>

namespace bivak::test {

// Whether this run rewrites the golden files instead of comparing with them.
bool UpdatingExpected();

// Empty when `actual` equals the golden file at `path`; else a description of where they
// first differ. When updating, the golden file is rewritten instead.
std::string CompareWithGolden(const std::string& path, const std::string& actual);

// The same for the screen as a person sees it (the text or graphics screen in its colours)
// against the golden PNG at `path`: on a difference, this run's screen is written beside the
// test's temporary files and named.
std::string CompareScreenWithGolden(const std::string& path);

}  // namespace bivak::test
