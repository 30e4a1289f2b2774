// Signals of the terminal front-end: quit signals end the program through its normal exit path;
// a stop (Ctrl+Z) gives the terminal back before the program stops and redraws after it goes
// on; crash signals restore the terminal at once and then take their default action.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "platform/dos/unfinished_file.h"
#include "platform/frontends/terminal/terminal_parts.h"

namespace bivak {
namespace {

constexpr std::array kQuitSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::array kCrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

volatile sig_atomic_t pending_quit_signal = 0;
volatile sig_atomic_t pending_stop = 0;
volatile sig_atomic_t pending_redraw = 0;
int wake_pipe[2] = {-1, -1};
termios saved_modes{};
bool have_saved_modes = false;
termios program_modes{};
volatile sig_atomic_t have_program_modes = 0;
// Written by the crash handler: plain bytes, no allocation in the handler.
std::array<char, 256> restore_bytes{};
std::size_t restore_length = 0;

struct SavedAction {
  int signal_number;
  struct sigaction action;
};
std::array<SavedAction, kQuitSignals.size() + kCrashSignals.size() + 2> saved_actions{};
bool installed = false;

void RestoreTerminalNow() {
  if (have_saved_modes) tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
  if (restore_length > 0) {
    [[maybe_unused]] ssize_t ignored = write(STDOUT_FILENO, restore_bytes.data(), restore_length);
  }
}

void Wake() {
  const int saved_errno = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t ignored = write(wake_pipe[1], &byte, 1);
  errno = saved_errno;
}

void OnQuitSignal(int signal_number) {
  if (pending_quit_signal != 0) {
    // A second request while the first is still on its way: leave at once.
    RestoreTerminalNow();
    RemoveUnfinishedFileNow();
    _exit(128 + signal_number);
  }
  pending_quit_signal = signal_number;
  Wake();
}

void OnStopSignal(int) {
  if (pending_stop == 0) {
    // Stopped at the next wait, where the screen is whole and the terminal can be given back.
    pending_stop = 1;
    Wake();
    return;
  }
  // A second request while the first is still on its way: the terminal back and stop at once.
  const int saved_errno = errno;
  RestoreTerminalNow();
  kill(getpid(), SIGSTOP);
  if (have_program_modes) tcsetattr(STDIN_FILENO, TCSANOW, &program_modes);
  pending_stop = 0;
  errno = saved_errno;
}

void OnContinueSignal(int) {
  pending_redraw = 1;
  Wake();
}

void OnCrashSignal(int signal_number) {
  RestoreTerminalNow();
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

}  // namespace

void InstallTerminalSignals() {
  if (installed) return;
  installed = true;
  pending_quit_signal = 0;
  if (wake_pipe[0] < 0 && pipe(wake_pipe) == 0) {
    for (int fd : wake_pipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  have_saved_modes = tcgetattr(STDIN_FILENO, &saved_modes) == 0;

  std::size_t slot = 0;
  auto install = [&](int signal_number, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    saved_actions[slot].signal_number = signal_number;
    sigaction(signal_number, &action, &saved_actions[slot].action);
    ++slot;
  };
  for (int signal_number : kQuitSignals) install(signal_number, OnQuitSignal, 0);
  for (int signal_number : kCrashSignals) install(signal_number, OnCrashSignal, SA_RESETHAND);
  // Installed before curses starts, so that curses leaves the stop to these.
  install(SIGTSTP, OnStopSignal, SA_RESTART);
  install(SIGCONT, OnContinueSignal, SA_RESTART);
}

void RemoveTerminalSignals() {
  if (!installed) return;
  installed = false;
  for (const SavedAction& saved : saved_actions)
    sigaction(saved.signal_number, &saved.action, nullptr);
  restore_length = 0;
  have_saved_modes = false;
  have_program_modes = 0;
  pending_stop = 0;
  pending_redraw = 0;
}

void SaveProgramTerminalModes() {
  have_program_modes = 0;
  if (tcgetattr(STDIN_FILENO, &program_modes) == 0) have_program_modes = 1;
}

bool StopRequested() {
  return pending_stop != 0;
}

void StopUntilContinued() {
  // The stop's own default action, with the handler back once the program goes on. A process
  // that no shell can continue (an orphaned process group) is not stopped by it.
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  struct sigaction own {};
  sigaction(SIGTSTP, &default_action, &own);
  sigset_t stop_only;
  sigemptyset(&stop_only);
  sigaddset(&stop_only, SIGTSTP);
  sigset_t before;
  sigprocmask(SIG_UNBLOCK, &stop_only, &before);
  raise(SIGTSTP);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  sigaction(SIGTSTP, &own, nullptr);
  pending_stop = 0;
}

bool TakeRedrawRequest() {
  if (pending_redraw == 0) return false;
  pending_redraw = 0;
  return true;
}

void SetTerminalRestoreSequence(std::string_view sequence) {
  restore_length = 0;  // the handler sees no half-written sequence
  const std::size_t length = std::min(sequence.size(), restore_bytes.size());
  std::memcpy(restore_bytes.data(), sequence.data(), length);
  restore_length = length;
}

int PendingQuitSignal() {
  return pending_quit_signal;
}

int SignalWakeDescriptor() {
  return wake_pipe[0];
}

}  // namespace bivak
