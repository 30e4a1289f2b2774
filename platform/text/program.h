// The command line, the program's exit and run-time errors.
#pragma once

#include "platform/base/dos_errors.h"
#include "platform/base/short_string.h"

namespace bivak {

// Number of command-line arguments, not counting the program's name.
int ArgumentCount();

// Argument index (1 is the first) as typed, in Kamenický bytes; empty when there is none.
ShortString ArgumentText(int index);

// Ends the program with that exit code; the screen is not touched.
[[noreturn]] void ExitProgram(int code);

// Writes the line "Runtime error N" to the console and ends with the error's exit code (N).
// Graphics mode is not left first.
[[noreturn]] void RunTimeError(DosError error);

// The exit code when a headless run waits for a key after its input has run out.
inline constexpr int kEndOfInputExitCode = 66;

}  // namespace bivak
