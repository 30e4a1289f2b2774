// The keys the text screen's current prompt offers, for a front-end without a keyboard of its
// own (a touch screen's row of buttons).
#pragma once

#include <string>

#include "platform/machine/machine.h"

namespace bivak {

// Read from the prompt: the lines that end at the cursor (blank lines just above it skipped),
// up to the blank line before them. A choice of capitalised words "Ano/Ne" offers their first
// letters (words in running text, "věc/osobu", are no choice), a menu's line "1.  A:" its digit.
// Lower-case ASCII letters and digits, each once, in the order shown; empty in graphics mode.
std::string PromptKeys(const MachineState& machine);

}  // namespace bivak
