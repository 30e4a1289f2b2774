// Keys of the web front-end: the page's key names onto the PC's named keys, typed text to
// Kamenický bytes.
#include "platform/frontends/web/web_keys.h"

#include <cstdint>

#include "platform/base/kamenicky.h"
#include "platform/text/named_keys.h"

namespace bivak {
namespace {

// The named keys the page leaves to the browser or keeps for itself: F9, F11 and F12 are the
// page's own keys, as in the window.
constexpr bool ReachesProgram(NamedKey key) {
  return key != NamedKey::kF9 && key != NamedKey::kF11 && key != NamedKey::kF12;
}

}  // namespace

bool PushWebNamedKey(std::string_view name, int modifiers, KeyQueue& keys) {
  // Alt combinations belong to the browser and the desktop; Ctrl+Tab switches tabs.
  if (modifiers & kWebKeyAlt) return false;
  const NamedKeyCodes* codes = FindNamedKey(name);
  if (codes == nullptr || !ReachesProgram(codes->key)) return false;
  const bool control = (modifiers & kWebKeyControl) != 0;
  if (control && codes->key == NamedKey::kTab) return false;
  PushNamedKey(codes->key, (modifiers & kWebKeyShift) != 0, control, keys);
  return true;
}

bool PushWebText(std::string_view utf8, KeyQueue& keys) {
  bool pushed = false;
  std::size_t position = 0;
  while (position < utf8.size()) {
    const int byte = UnicodeToKamenicky(DecodeUtf8(utf8, position));
    // Control characters come from named keys; a character the code page lacks is no key.
    if (byte >= 32 && byte != 127) {
      keys.Push(static_cast<std::uint8_t>(byte));
      pushed = true;
    }
  }
  return pushed;
}

void PushWebScanCode(int scan_code, KeyQueue& keys) {
  if (scan_code <= 0 || scan_code > 255) return;
  keys.PushExtended(static_cast<std::uint8_t>(scan_code));
}

std::string WebNamedKeys() {
  std::string names;
  for (const NamedKeyCodes& codes : kNamedKeys) {
    if (!ReachesProgram(codes.key)) continue;
    if (!names.empty()) names += ',';
    names.append(codes.name);
  }
  return names;
}

}  // namespace bivak
