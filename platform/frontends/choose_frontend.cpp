// The front-end that the settings ask for, or the best one available.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/frontends/frontends.h"
#include "platform/frontends/run_program.h"

namespace bivak {

// Tries a window first, then a terminal when standard input and output both are one, and otherwise
// falls back to the headless front-end. A display asked for by name has no such fallback: when it
// cannot be opened, the reason goes to standard error and the caller gets nullptr, which it must
// handle.
std::unique_ptr<Frontend> ChooseFrontend(DisplayChoice display) {
  std::unique_ptr<Frontend> chosen;
  std::string why;
  switch (display) {
    case DisplayChoice::kAutomatic:
      if (auto window = MakeWindowFrontend()) return window;
      if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
        std::string refusal;
        if (auto terminal = MakeTerminalFrontend(&refusal)) return terminal;
        // A terminal turned down with a reason ends the choice; without one, the headless
        // front-end takes over.
        if (!refusal.empty()) {
          std::fprintf(stderr, "bivak: %s\n", refusal.c_str());
          return nullptr;
        }
      }
      return MakeHeadlessFrontend();
    case DisplayChoice::kWindow:
      chosen = MakeWindowFrontend();
      if (!chosen)
        std::fprintf(stderr,
                     "bivak: BIVAK_DISPLAY=window, but no graphical display can be "
                     "opened\n");
      return chosen;
    case DisplayChoice::kTerminal:
      chosen = MakeTerminalFrontend(&why);
      if (why.empty()) why = "standard input and output are not a usable terminal";
      if (!chosen) std::fprintf(stderr, "bivak: BIVAK_DISPLAY=terminal, but %s\n", why.c_str());
      return chosen;
    case DisplayChoice::kHeadless:
      return MakeHeadlessFrontend();
  }
  return chosen;
}

}  // namespace bivak
