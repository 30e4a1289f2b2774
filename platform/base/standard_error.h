// Standard error, shared by the programs' own lines and the sound libraries, which are kept
// quiet while a sound device is looked for on a thread of its own: a line of the programs'
// written meanwhile waits for that, instead of being lost with the libraries' complaints.
#pragma once

#include <functional>
#include <string_view>

namespace bivak {

// Writes `line` and a line end to standard error.
void WriteErrorLine(std::string_view line);

// Runs `action` with standard error sent nowhere (a sound library says there why no device
// opens: no sound is no error here, and its words would land on a terminal's screen), then
// gives it back.
void WithStandardErrorSilenced(const std::function<void()>& action);

}  // namespace bivak
