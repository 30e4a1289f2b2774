// The command line, the program's exit and run-time errors.
#include "platform/text/program.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/kamenicky.h"
#include "platform/text/console.h"
#include "platform/text/program_exit.h"

namespace bivak {

namespace {

// The arguments after the program's name, already in Kamenický bytes.
std::vector<ShortString>& Arguments() {
  // Built on first use and shared by the functions below; until SetProgramArguments has run it is
  // empty, so ArgumentCount gives 0.
  static std::vector<ShortString> arguments;
  return arguments;
}

}  // namespace

void SetProgramArguments(int argc, char** argv) {
  std::vector<ShortString>& arguments = Arguments();
  arguments.clear();
  // Starting at 1 skips the program's name, so argv[1] lands at position 0 and ArgumentText
  // subtracts 1.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(Utf8ToKamenicky(argv[i]));
}

int ArgumentCount() {
  return static_cast<int>(Arguments().size());
}

ShortString ArgumentText(int index) {
  const std::vector<ShortString>& arguments = Arguments();
  // Checked before the subtraction: with two arguments, indexes 0 and 3 both give an empty string.
  if (index < 1 || index > static_cast<int>(arguments.size())) return ShortString();
  return arguments[index - 1];
}

void ExitProgram(int code) {
  throw ProgramExit{code};
}

void RunTimeError(DosError error) {
  // The line has to be written first, as ExitProgram throws and nothing after it runs.
  WriteLine(std::string("Runtime error ") + std::to_string(static_cast<int>(error)));
  ExitProgram(DosErrorOf(error).exit_code);
}

void EndOfInput() {
  std::fputs("bivak: the input has run out while the program waits for a key or a line\n", stderr);
  ExitProgram(kEndOfInputExitCode);
}

}  // namespace bivak
