// The numbers the page and the web front-end exchange, kept here only: the page is handed them
// when a program starts (WebProtocolJson) and holds none of its own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine/frontend.h"

namespace bivak {

// The kinds of console events the page hears: ConsoleEventKind's own numbers (colour changes
// are not sent).
inline constexpr int kWebConsoleCharacter = static_cast<int>(ConsoleEventKind::kCharacter);
inline constexpr int kWebConsoleLineEnd = static_cast<int>(ConsoleEventKind::kLineEnd);
inline constexpr int kWebConsoleClear = static_cast<int>(ConsoleEventKind::kClear);
inline constexpr int kWebConsoleBackspace = static_cast<int>(ConsoleEventKind::kBackspace);

// A key event from the page: its kind in the low bits, its modifier bits above them.
inline constexpr int kWebKeyText = 1;
inline constexpr int kWebKeyNamed = 2;
inline constexpr int kWebKeyScanCode = 3;
inline constexpr int kWebKeyKindBits = 2;
inline constexpr int kWebKeyControl = 1;
inline constexpr int kWebKeyShift = 2;
inline constexpr int kWebKeyAlt = 4;
static_assert(kWebKeyText > 0 && kWebKeyNamed > 0 && kWebKeyScanCode < (1 << kWebKeyKindBits),
              "every key kind fits below the modifier bits, and 0 is none");

// A key event as the page packs it into one number (web/page/protocol.js): its kind
// (kWebKeyText ...) and its modifier bits (kWebKeyControl ...).
struct WebKeyEvent {
  int kind = 0;
  int modifiers = 0;
};
WebKeyEvent UnpackWebKeyEvent(int packed);

// Drive C:'s size when the page's address gives none.
inline constexpr std::int64_t kWebDefaultDiskBytes = std::int64_t{64} * 1024 * 1024;

// The numbers above as one JSON object, for the page: {"consoleKinds": {"character": ...},
// "keyKinds": {"text": ...}, "keyKindBits": ..., "modifierBits": {"control": ...}}.
std::string WebProtocolJson();

}  // namespace bivak
