// Program entry on the virtual PC: the settings, the front-end they choose, the run, its exit
// code.
#include "platform/frontends/run_program.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <new>

#include "platform/base/random.h"
#include "platform/base/standard_error.h"
#include "platform/machine/frontend.h"
#include "platform/machine/machine.h"
#include "platform/machine/settings.h"
#include "platform/records/session_records.h"
#include "platform/text/console.h"
#include "platform/text/program.h"
#include "platform/text/program_exit.h"

namespace bivak {

namespace {

// A standard stream that was closed at start-up gets a stand-in that refuses what it was not
// opened for, as the closed stream did, so that no file opened later (a speaker log, a
// snapshot, a window system's socket) takes its number and receives the transcript.
void HoldClosedStandardStreams() {
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    const int stand_in = open("/dev/null", stream == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (stand_in >= 0 && stand_in != stream) {
      dup2(stand_in, stream);
      close(stand_in);
    }
  }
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

// The front-end's end of the run, which may keep the last screen until a key: a request to end
// heard meanwhile (a signal, say) ends with its own code, as it would have while the program
// ran; otherwise the program's code stands.
int EndWithFrontend(int exit_code) {
  try {
    CurrentFrontend().OnProgramEnd(exit_code);
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  return exit_code;
}

}  // namespace

int RunProgram(int argc, char** argv, ProgramMain program, StartCheck check) {
  return RunProgram(argc, argv, program, EnvironmentLookup(), check);
}

int RunProgram(int argc, char** argv, ProgramMain program, const SettingLookup& settings,
               StartCheck check) {
  HoldClosedStandardStreams();
  // A record whose reader has gone (a transcript piped into a program that ended) is a write
  // that fails, reported once as every lost record is, not a death without a word.
  std::signal(SIGPIPE, SIG_IGN);
  if (!LoadSettings(settings)) return kUnusableSettingExitCode;
  if (check != nullptr) {
    const std::string refusal = check(settings);
    if (!refusal.empty()) {
      WriteErrorLine(refusal);
      return kUnusableSettingExitCode;
    }
  }
  SetProgramArguments(argc, argv);
  ResetMachine();
  RandomState() = 0;
  std::unique_ptr<Frontend> frontend = ChooseFrontend(CurrentSettings().display);
  if (!frontend) return kUnusableSettingExitCode;
  SetCurrentFrontend(std::move(frontend));
  OpenSessionRecords();

  const int exit_code = RunUntilExit(program);

  TakeSnapshot();  // before the front-end may hold the last screen for a key
  const int final_code = EndWithFrontend(exit_code);
  CloseSessionRecords();
  SetCurrentFrontend(nullptr);  // the front-end gives back its terminal or window here
  std::fflush(stdout);
  return ExitCodeAfterRecords(final_code);
}

}  // namespace bivak
