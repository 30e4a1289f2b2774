// What the terminal named by TERM can do, from its terminfo entry, asked before curses starts.
// Alone in its file: <term.h> defines every capability's name as a macro.
#include "platform/frontends/terminal/terminal_parts.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace bivak {

bool IsTerminfoString(const char* value) {
  return value != nullptr && reinterpret_cast<std::intptr_t>(value) != -1 && *value != 0;
}

TerminalCursorAddressing FindCursorAddressing() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == 0) return TerminalCursorAddressing::kUnnamed;
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return TerminalCursorAddressing::kUnknown;
  const bool places = IsTerminfoString(tigetstr("cup"));
  del_curterm(cur_term);
  return places ? TerminalCursorAddressing::kPlaces : TerminalCursorAddressing::kCannot;
}

}  // namespace bivak
