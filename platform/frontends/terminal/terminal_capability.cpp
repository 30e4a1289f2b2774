// What the terminal named by TERM can do, from its terminfo entry, asked before curses starts.
// Alone in its file: <term.h> defines every capability's name as a macro.
#include "platform/frontends/terminal/terminal_parts.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdint>

namespace bivak {

bool IsTerminfoString(const char* value) {
  return value != nullptr && reinterpret_cast<std::intptr_t>(value) != -1 && *value != 0;
}

bool TerminalPlacesCursor() {
  int status = 0;
  // A terminal curses does not know is left for curses to refuse.
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return true;
  const bool places = IsTerminfoString(tigetstr("cup"));
  del_curterm(cur_term);
  return places;
}

}  // namespace bivak
