// X11: a wake-up that SDL sends to its own window just before the window goes must not end
// the program.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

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

}  // namespace

void IgnoreWakeUpsOfAGoneWindow() {
  if (previous_handler != nullptr) return;
  previous_handler = XSetErrorHandler(IgnoreSendsToGoneWindows);
}

}  // namespace bivak
