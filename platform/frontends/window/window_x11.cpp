// X11: a wake-up that SDL sends to its own window just before the window goes must not end
// the program; a display that is lost ends it at once.
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <unistd.h>

#include <cstring>

#include "platform/dos/unfinished_file.h"
#include "platform/frontends/window/window_parts.h"

namespace bivak {
namespace {

XErrorHandler previous_handler = nullptr;

// An event that arrives while SDL's event wait is sleeping makes SDL wake the wait by sending
// an event to its window over a second connection to the X server. The server need not take
// the two connections' requests in the order they were sent, so when that event was a key
// that ends the program, the window may be destroyed first. Xlib's default answer to the
// BadWindow that follows is exit(1), which would turn a program ended by the person into a
// failure. An event for a window that is gone needs no delivery; every other error goes on
// as before.
int IgnoreSendsToGoneWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

void WriteToStandardError(const char* text) {
  const std::size_t length = std::strlen(text);
  for (std::size_t done = 0; done < length;) {
    const ssize_t written = write(STDERR_FILENO, text + done, length - done);
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

// Xlib calls this when the connection to the display has broken (the X server has ended or
// gone from the network); it must not return, and after it nothing may touch the connection.
// Ending through exit would run the exit handlers, and SDL's wait on the dead connection in
// them for ever: the program ends here, with the unfinished copy of the installer removed
// (every file under its own name is whole already).
int EndOnALostDisplay(Display* display) {
  RemoveUnfinishedFileNow();
  const char* name = display != nullptr ? DisplayString(display) : nullptr;
  WriteToStandardError("bivak: the display ");
  WriteToStandardError(name != nullptr ? name : "");
  WriteToStandardError(" is lost; the program ends\n");
  _exit(kLostDisplayExitCode);
}

}  // namespace

void EndAtOnceOnALostDisplay() {
  XSetIOErrorHandler(EndOnALostDisplay);
}

void IgnoreWakeUpsOfAGoneWindow() {
  if (previous_handler != nullptr) return;
  previous_handler = XSetErrorHandler(IgnoreSendsToGoneWindows);
}

}  // namespace bivak
