// Keys of the terminal: characters become Kamenický bytes, editing keys 0 + their scan code.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <cstring>

#include "platform/frontends/terminal_parts.h"
#include "platform/kamenicky.h"

namespace bivak {
namespace {

// Several curses codes share a scan code: KEY_HOME, KEY_A1 and KEY_SHOME all give 71.
struct ExtendedKey {
  int curses_key;
  std::uint8_t scan_code;
};

// PC scan codes of the editing and function keys.
constexpr ExtendedKey kExtendedKeys[] = {
    {KEY_UP, 72},     {KEY_DOWN, 80},  {KEY_LEFT, 75},   {KEY_RIGHT, 77}, {KEY_HOME, 71},
    {KEY_END, 79},    {KEY_PPAGE, 73}, {KEY_NPAGE, 81},  {KEY_IC, 82},    {KEY_DC, 83},
    {KEY_A1, 71},     {KEY_A3, 73},    {KEY_B2, 76},     {KEY_C1, 79},    {KEY_C3, 81},
    {KEY_F(1), 59},   {KEY_F(2), 60},  {KEY_F(3), 61},   {KEY_F(4), 62},  {KEY_F(5), 63},
    {KEY_F(6), 64},   {KEY_F(7), 65},  {KEY_F(8), 66},   {KEY_F(10), 68}, {KEY_F(11), 133},
    {KEY_F(12), 134}, {KEY_SLEFT, 75}, {KEY_SRIGHT, 77}, {KEY_SHOME, 71}, {KEY_SEND, 79},
    {KEY_BTAB, 15},
};

// Keys with modifiers, known to curses by their terminfo names only.
struct NamedKey {
  // Compared whole with what keyname() returns, so the spelling and case must match exactly.
  const char* name;
  std::uint8_t scan_code;
};
constexpr NamedKey kNamedKeys[] = {
    {"kLFT5", 115}, {"kRIT5", 116}, {"kHOM5", 119}, {"kEND5", 117}, {"kPRV5", 132},
    {"kNXT5", 118}, {"kUP5", 141},  {"kDN5", 145},  {"kDC5", 147},
};

}  // namespace

// The status says how to read the key: a curses key code with KEY_CODE_YES, a character with OK.
// The two number ranges overlap, so they are decoded apart; any other status queues nothing. Only
// resizing and muting are returned as actions.
TerminalKeyAction DecodeTerminalKey(int status, std::uint32_t key, KeyQueue& keys) {
  if (status == KEY_CODE_YES) {
    const int code = static_cast<int>(key);
    if (code == KEY_RESIZE) return TerminalKeyAction::kResize;
    // F9 is taken here and queues nothing, which is why the table has no entry for it.
    if (code == KEY_F(9)) return TerminalKeyAction::kMute;
    if (code == KEY_ENTER) {
      keys.Push(13);
      return TerminalKeyAction::kNone;
    }
    if (code == KEY_BACKSPACE) {
      keys.Push(8);
      return TerminalKeyAction::kNone;
    }
    for (const ExtendedKey& extended : kExtendedKeys) {
      if (extended.curses_key == code) {
        // The 0 must go first: it marks the next byte as a scan code. Up gives 0, 72.
        keys.Push(0);
        keys.Push(extended.scan_code);
        return TerminalKeyAction::kNone;
      }
    }
    // ncurses numbers these keys at run time, so only their names can be matched.
    if (const char* name = keyname(code)) {
      for (const NamedKey& named : kNamedKeys) {
        if (std::strcmp(named.name, name) == 0) {
          keys.Push(0);
          keys.Push(named.scan_code);
          break;
        }
      }
    }
    return TerminalKeyAction::kNone;  // mouse and unknown keys are no keys
  }
  if (status != OK) return TerminalKeyAction::kNone;
  switch (key) {
    case '\r':
    case '\n':
      keys.Push(13);
      return TerminalKeyAction::kNone;
    // Terminals send either byte for Backspace. This must stand before the control keys below,
    // which would queue the 8 but not the 127.
    case 127:
    case 8:
      keys.Push(8);
      return TerminalKeyAction::kNone;
    default:
      break;
  }
  if (key < 0x20) {
    keys.Push(static_cast<std::uint8_t>(key));  // Escape, Tab and the other control keys
    return TerminalKeyAction::kNone;
  }
  const int byte = UnicodeToKamenicky(static_cast<char32_t>(key));
  // A character without a Kamenický byte is dropped.
  if (byte > 0) keys.Push(static_cast<std::uint8_t>(byte));
  return TerminalKeyAction::kNone;
}

}  // namespace bivak
