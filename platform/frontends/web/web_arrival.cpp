// Files the page is still fetching when the program starts (the pictures of the game, which
// it first needs after the title): opening one waits until it has arrived, so the program
// starts without them and reads them exactly as if they had been there all along.
#include <emscripten.h>
#include <fcntl.h>

#include "platform/dos/dos_host_calls.h"
#include "platform/frontends/web/web_parts.h"

// Whether `path` is a file the page is still fetching; waiting until it is there (or failed).
// clang-format off
EM_JS(int, bivak_web_arriving, (const char* path), {
  return Module.bivakHost.arriving(UTF8ToString(path)) ? 1 : 0;
});
EM_JS(void, bivak_web_await_arrival, (const char* path), {
  return Asyncify.handleSleep(function(wake) { Module.bivakHost.awaitArrival(UTF8ToString(path), wake); });
});
// clang-format on

namespace bivak {
namespace {

int (*host_open)(const char*, int, mode_t) = nullptr;

int OpenWhenArrived(const char* path, int flags, mode_t mode) {
  if (bivak_web_arriving(path) != 0) bivak_web_await_arrival(path);
  return host_open(path, flags, mode);
}

}  // namespace

void AwaitArrivingFiles() {
  if (HostCalls().open == OpenWhenArrived) return;
  host_open = HostCalls().open;
  HostCalls().open = OpenWhenArrived;
}

}  // namespace bivak
