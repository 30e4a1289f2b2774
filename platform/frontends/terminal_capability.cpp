// What the terminal named by TERM can do, from its terminfo entry, asked before curses starts.
// Alone in its file: <term.h> defines every capability's name as a macro.
#include "platform/frontends/terminal_parts.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace bivak {

bool TerminalPlacesCursor() {
  int status = 0;
  // A terminal curses does not know is left for curses to refuse.
  if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return true;
  const char* move_to = tigetstr("cup");
  const bool places =
      move_to != nullptr && move_to != reinterpret_cast<const char*>(-1) && *move_to != 0;
  del_curterm(cur_term);
  return places;
}

}  // namespace bivak
