// The terminal's answers: whether it shows sixel pictures, its size in pixels, its sixel limits
// and direct colour, and its colours and background; each query with a timeout, and keys
// typed meanwhile kept for the program.
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "platform/frontends/real_time/period_pacing.h"
#include "platform/frontends/terminal/terminal_parts.h"

namespace bivak {

TerminalReplies QueryTerminal(int input, int output, int timeout_ms, bool direct_colour) {
  // The size report first, then the device attributes: every terminal answers the latter, and
  // answers in order, so its reply ends the wait. Direct colour: a background of 1,2,3 set in
  // 24 bits and read back (DECRQSS), which a terminal that maps it onto its 256 reads back
  // as one of those; the attributes are reset at once.
  std::string query = "\x1b[14t";
  if (direct_colour) query += "\x1b[48;2;1;2;3m\x1bP$qm\x1b\\\x1b[0m";
  query += "\x1b[c";
  return AskTerminal(input, output, timeout_ms, query, true);
}

TerminalReplies QuerySixelLimits(int input, int output, int timeout_ms) {
  // The sixel geometry as it is now and at most, and the colour registers (XTSMGRAPHICS).
  return AskTerminal(input, output, timeout_ms, "\x1b[?2;1;0S\x1b[?2;4;0S\x1b[?1;1;0S\x1b[c",
                     false);
}

TerminalReplies QueryTerminalColours(int input, int output, int timeout_ms) {
  return AskTerminal(input, output, timeout_ms, "\x1b]4;255;?\a\x1b]11;?\a\x1b[c", false);
}

TerminalReplies AskTerminal(int input, int output, int timeout_ms, std::string_view query,
                            bool pixels) {
  std::size_t done = 0;
  while (done < query.size()) {
    const ssize_t written = write(output, query.data() + done, query.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return {};
    done += static_cast<std::size_t>(written);
  }
  std::string bytes;
  TerminalReplies replies;
  const std::uint64_t deadline = SteadyMicros() + static_cast<std::uint64_t>(timeout_ms) * 1000;
  for (;;) {
    const std::uint64_t now = SteadyMicros();
    if (now >= deadline) break;
    pollfd descriptor{input, POLLIN, 0};
    const int ready = poll(&descriptor, 1, static_cast<int>((deadline - now + 999) / 1000));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || !(descriptor.revents & POLLIN)) break;
    char buffer[256];
    const ssize_t got = read(input, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    replies = ParseTerminalReplies(bytes);
    if (replies.answered) break;
  }
  replies = ParseTerminalReplies(bytes);
  // The kernel may know the pixel size without asking.
  winsize size{};
  if (pixels && (replies.pixel_width <= 0 || replies.pixel_height <= 0) &&
      ioctl(output, TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 && size.ws_ypixel > 0) {
    replies.pixel_width = size.ws_xpixel;
    replies.pixel_height = size.ws_ypixel;
  }
  return replies;
}

}  // namespace bivak
