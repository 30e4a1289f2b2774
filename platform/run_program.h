// Program entry on the virtual PC: picks the front-end from BIVAK_DISPLAY, runs the program
// and turns ExitProgram into the process's exit code.
#pragma once

namespace bivak {

using ProgramMain = void (*)();

// Runs `program` with the command line, the settings in the environment and the front-end
// they choose; returns the exit code.
int RunProgram(int argc, char** argv, ProgramMain program);

}  // namespace bivak
