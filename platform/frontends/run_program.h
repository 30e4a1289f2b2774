// Program entry on the virtual PC: reads the settings, picks the front-end they ask for, runs
// the program and turns ExitProgram into the process's exit code.
#pragma once

#include <memory>

#include "platform/machine/settings.h"

namespace bivak {

class Frontend;

using ProgramMain = void (*)();

// Whether a program uses drive C:, which by default is the home directory: the installer does.
enum class HomeDrive { kUnused, kUsed };

// Runs `program` with the command line, the settings in the environment and the front-end
// they choose; returns the exit code. A program that uses drive C: does not start when C: is
// left to a home directory that cannot be used (as for a setting that cannot be used).
int RunProgram(int argc, char** argv, ProgramMain program,
               HomeDrive home_drive = HomeDrive::kUnused);

// The same with the settings from `settings` instead of the environment (the web page's
// address). A setting that cannot be used ends it at once, before anything is shown, with its
// line on standard error and kUnusableSettingExitCode.
int RunProgram(int argc, char** argv, ProgramMain program, const SettingLookup& settings,
               HomeDrive home_drive = HomeDrive::kUnused);

// The front-end the settings ask for, or the best one available; nullptr after a message on
// standard error. Implemented beside the front-ends, which the program entry does not name.
std::unique_ptr<Frontend> ChooseFrontend(DisplayChoice display);

}  // namespace bivak
