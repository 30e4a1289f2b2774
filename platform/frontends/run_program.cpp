// Program entry on the virtual PC: the front-end from BIVAK_DISPLAY, the run, its exit code.
#include "platform/run_program.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "platform/console.h"
#include "platform/frontends/frontends.h"
#include "platform/machine.h"
#include "platform/program.h"
#include "platform/program_exit.h"
#include "platform/random.h"
#include "platform/session_records.h"

namespace bivak {

namespace {

// Exit code when BIVAK_DISPLAY names a front-end that cannot run here, or none at all.
constexpr int kDisplayUnavailableExitCode = 64;

// The front-end BIVAK_DISPLAY asks for, or the best one available; nullptr after a message.
std::unique_ptr<Frontend> ChooseFrontend() {
  const char* display = std::getenv("BIVAK_DISPLAY");
  if (!display || !*display) {
    if (auto window = MakeWindowFrontend()) return window;
    if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
      std::string refusal;
      if (auto terminal = MakeTerminalFrontend(&refusal)) return terminal;
      if (!refusal.empty()) {
        std::fprintf(stderr, "bivak: %s\n", refusal.c_str());
        return nullptr;
      }
    }
    return MakeHeadlessFrontend();
  }
  std::unique_ptr<Frontend> chosen;
  std::string why;
  if (std::strcmp(display, "window") == 0) {
    chosen = MakeWindowFrontend();
    why = "no graphical display can be opened";
  } else if (std::strcmp(display, "terminal") == 0) {
    chosen = MakeTerminalFrontend(&why);
    if (why.empty()) why = "standard input and output are not a usable terminal";
  } else if (std::strcmp(display, "headless") == 0) {
    chosen = MakeHeadlessFrontend();
  } else {
    std::fprintf(stderr,
                 "bivak: BIVAK_DISPLAY=%s is not known; use window, terminal or "
                 "headless\n",
                 display);
    return nullptr;
  }
  if (!chosen) std::fprintf(stderr, "bivak: BIVAK_DISPLAY=%s, but %s\n", display, why.c_str());
  return chosen;
}

// Runs the program until it returns or exits; run-time failures of the C++ runtime become the
// run-time errors of the period.
int RunUntilExit(ProgramMain program) {
  try {
    try {
      program();
      return 0;
    } catch (const std::bad_alloc&) {
      RunTimeError(kDosHeapExhausted);
    }
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
}

}  // namespace

int RunProgram(int argc, char** argv, ProgramMain program) {
  SetProgramArguments(argc, argv);
  ResetMachine();
  RandomState() = 0;
  std::unique_ptr<Frontend> frontend = ChooseFrontend();
  if (!frontend) return kDisplayUnavailableExitCode;
  SetCurrentFrontend(std::move(frontend));
  OpenSessionRecords();

  const int exit_code = RunUntilExit(program);

  TakeSnapshot();  // before the front-end may hold the last screen for a key
  CurrentFrontend().OnProgramEnd(exit_code);
  CloseSessionRecords();
  SetCurrentFrontend(nullptr);  // the front-end gives back its terminal or window here
  std::fflush(stdout);
  return exit_code;
}

}  // namespace bivak
