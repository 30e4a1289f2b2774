// Keys of the web front-end: key names to the PC's key codes, typed text to Kamenický bytes.
#include "platform/frontends/web_keys.h"

#include <cstdint>

#include "platform/kamenicky.h"

namespace bivak {
namespace {

struct NamedKey {
  std::string_view name;
  std::uint8_t plain;    // PC scan code alone or with Shift
  std::uint8_t control;  // with Ctrl; 0 when the PC had none
};

constexpr NamedKey kExtendedKeys[] = {
    {"ArrowUp", 72, 141}, {"ArrowDown", 80, 145}, {"ArrowLeft", 75, 115}, {"ArrowRight", 77, 116},
    {"Home", 71, 119},    {"End", 79, 117},       {"PageUp", 73, 132},    {"PageDown", 81, 118},
    {"Insert", 82, 146},  {"Delete", 83, 147},    {"F1", 59, 94},         {"F2", 60, 95},
    {"F3", 61, 96},       {"F4", 62, 97},         {"F5", 63, 98},         {"F6", 64, 99},
    {"F7", 65, 100},      {"F8", 66, 101},        {"F10", 68, 103},
};

struct PlainKey {
  std::string_view name;
  std::uint8_t code;
};

constexpr PlainKey kPlainKeys[] = {{"Enter", 13}, {"Backspace", 8}, {"Escape", 27}};

}  // namespace

bool PushWebNamedKey(std::string_view name, int modifiers, KeyQueue& keys) {
  // Alt combinations belong to the browser and the desktop.
  if (modifiers & kWebKeyAlt) return false;
  for (const PlainKey& key : kPlainKeys)
    if (key.name == name) {
      keys.Push(key.code);
      return true;
    }
  if (name == "Tab") {
    if (modifiers & kWebKeyControl) return false;  // the browser's tab switching
    if (modifiers & kWebKeyShift) {
      keys.Push(0);
      keys.Push(15);
    } else {
      keys.Push(9);
    }
    return true;
  }
  for (const NamedKey& key : kExtendedKeys)
    if (key.name == name) {
      const bool control = (modifiers & kWebKeyControl) != 0;
      keys.Push(0);
      keys.Push(control && key.control != 0 ? key.control : key.plain);
      return true;
    }
  return false;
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
  keys.Push(0);
  keys.Push(static_cast<std::uint8_t>(scan_code));
}

std::string WebNamedKeys() {
  std::string names = "Tab";
  for (const PlainKey& key : kPlainKeys) names.append(",").append(key.name);
  for (const NamedKey& key : kExtendedKeys) names.append(",").append(key.name);
  return names;
}

}  // namespace bivak
