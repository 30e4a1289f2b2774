// Signals of the window front-end: INT, TERM, HUP and QUIT each end the program through its
// normal exit path with 128 + the signal's number. SDL's own handler for INT and TERM is kept
// beneath ours, as it is what wakes SDL's event wait (with a quit event).
#include <algorithm>
#include <array>
#include <csignal>

#include "platform/frontends/window/window_parts.h"

namespace bivak {
namespace {

constexpr std::array kQuitSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

volatile sig_atomic_t quit_signal = 0;

struct SavedAction {
  int signal_number;
  struct sigaction action;
};
std::array<SavedAction, kQuitSignals.size()> saved_actions{};
bool installed = false;

// SDL's handler, which turns the signal it is given into a quit event at the next pump; it
// sets itself as the handler again, so ours goes back after it.
void (*sdl_handler)(int) = nullptr;
struct sigaction our_action {};

void OnQuitSignal(int signal_number) {
  if (quit_signal == 0) quit_signal = signal_number;
  if (sdl_handler == nullptr) return;
  const int handed = signal_number == SIGINT ? SIGINT : SIGTERM;
  sdl_handler(handed);
  sigaction(handed, &our_action, nullptr);
}

bool IsFunction(void (*handler)(int)) {
  return handler != SIG_DFL && handler != SIG_IGN && handler != nullptr;
}

}  // namespace

void InstallWindowSignals() {
  if (installed) return;
  installed = true;
  quit_signal = 0;
  our_action.sa_handler = OnQuitSignal;
  sigemptyset(&our_action.sa_mask);
  our_action.sa_flags = 0;
  sdl_handler = nullptr;
  for (std::size_t i = 0; i < kQuitSignals.size(); ++i) {
    saved_actions[i].signal_number = kQuitSignals[i];
    sigaction(kQuitSignals[i], &our_action, &saved_actions[i].action);
  }
  // SDL installs the same handler for INT and TERM (unless told not to).
  const struct sigaction& term = saved_actions[1].action;
  if ((term.sa_flags & SA_SIGINFO) == 0 && IsFunction(term.sa_handler))
    sdl_handler = term.sa_handler;
}

void RemoveWindowSignals() {
  if (!installed) return;
  installed = false;
  for (const SavedAction& saved : saved_actions)
    sigaction(saved.signal_number, &saved.action, nullptr);
  sdl_handler = nullptr;
}

int WindowQuitSignal() {
  return quit_signal;
}

}  // namespace bivak
