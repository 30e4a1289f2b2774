// Golden files: compared exactly, rewritten with BIVAK_UPDATE_EXPECTED=1 after review.
#pragma once

#include <string>

#include "platform/machine/machine.h"

namespace bivak::test {

// Whether this run rewrites the golden files instead of comparing with them.
bool UpdatingExpected();

// Empty when `actual` equals the golden file at `path`; else a description of where they
// first differ. When updating, the golden file is rewritten instead.
std::string CompareWithGolden(const std::string& path, const std::string& actual);

// Empty when the screen of `machine`, as a person sees it, equals the golden PNG at `path`;
// else how many pixels differ, and where this run's screen was written to look at. When
// updating, the golden file is rewritten instead.
std::string CompareScreenWithGolden(const std::string& path, const MachineState& machine);

}  // namespace bivak::test
