// How the platform ends a program: ExitProgram throws ProgramExit, which RunProgram catches
// after every owner on the way has cleaned up. Only platform/ and tests see this.
#pragma once

namespace bivak {

struct ProgramExit {
  int code = 0;
};

// The command line that ArgumentCount and ArgumentText report (argv[0] is the program).
void SetProgramArguments(int argc, char** argv);

// Ends the program because no key can ever come: a message on standard error, then
// kEndOfInputExitCode.
[[noreturn]] void EndOfInput();

}  // namespace bivak
