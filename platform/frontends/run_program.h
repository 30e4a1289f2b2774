// Program entry on the virtual PC: reads the settings, picks the front-end they ask for, runs
// the program and turns ExitProgram into the process's exit code.
#pragma once

#include <memory>
#include <string>

#include "platform/machine/settings.h"

namespace bivak {

class Frontend;

using ProgramMain = void (*)();

// A program's own check of what it needs beyond the settings every program reads (the
// installer: a drive C:, HomeDriveProblem): the line that refuses the start, in the form of a
// setting's, or empty. Only the program that names one carries its code.
using StartCheck = std::string (*)(const SettingLookup& settings);

// Runs `program` with the command line, the settings in the environment and the front-end
// they choose; returns the exit code.
int RunProgram(int argc, char** argv, ProgramMain program, StartCheck check = nullptr);

// The same with the settings from `settings` instead of the environment (the web page's
// address). A setting that cannot be used, or a `check` that refuses, ends it at once, before
// anything is shown, with its line on standard error and kUnusableSettingExitCode.
int RunProgram(int argc, char** argv, ProgramMain program, const SettingLookup& settings,
               StartCheck check = nullptr);

// The front-end the settings ask for, or the best one available; nullptr after a message on
// standard error. Implemented beside the front-ends, which the program entry does not name.
std::unique_ptr<Frontend> ChooseFrontend(DisplayChoice display);

}  // namespace bivak
