// Keys of the terminal: characters become Kamenický bytes, editing keys 0 + their scan code.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include <cstring>

#include "platform/base/kamenicky.h"
#include "platform/frontends/terminal/terminal_parts.h"
#include "platform/text/named_keys.h"

namespace bivak {
namespace {

// How the named key came, by curses key code: alone or with Shift.
struct CursesKey {
  int curses_key;
  NamedKey key;
  bool shift;
};

// Searched from the top, so the first row with a code wins. Several codes may give one key, as
// KEY_HOME and KEY_A1 both give kHome. F9 has no row because DecodeTerminalKey takes it before the
// search.
constexpr CursesKey kCursesKeys[] = {
    {KEY_UP, NamedKey::kUp, false},        {KEY_DOWN, NamedKey::kDown, false},
    {KEY_LEFT, NamedKey::kLeft, false},    {KEY_RIGHT, NamedKey::kRight, false},
    {KEY_HOME, NamedKey::kHome, false},    {KEY_END, NamedKey::kEnd, false},
    {KEY_PPAGE, NamedKey::kPageUp, false}, {KEY_NPAGE, NamedKey::kPageDown, false},
    {KEY_IC, NamedKey::kInsert, false},    {KEY_DC, NamedKey::kDelete, false},
    {KEY_A1, NamedKey::kHome, false},      {KEY_A3, NamedKey::kPageUp, false},
    {KEY_B2, NamedKey::kClear, false},     {KEY_C1, NamedKey::kEnd, false},
    {KEY_C3, NamedKey::kPageDown, false},  {KEY_F(1), NamedKey::kF1, false},
    {KEY_F(2), NamedKey::kF2, false},      {KEY_F(3), NamedKey::kF3, false},
    {KEY_F(4), NamedKey::kF4, false},      {KEY_F(5), NamedKey::kF5, false},
    {KEY_F(6), NamedKey::kF6, false},      {KEY_F(7), NamedKey::kF7, false},
    {KEY_F(8), NamedKey::kF8, false},      {KEY_F(10), NamedKey::kF10, false},
    {KEY_F(11), NamedKey::kF11, false},    {KEY_F(12), NamedKey::kF12, false},
    {KEY_ENTER, NamedKey::kEnter, false},  {KEY_BACKSPACE, NamedKey::kBackspace, false},
    {KEY_SLEFT, NamedKey::kLeft, true},    {KEY_SRIGHT, NamedKey::kRight, true},
    {KEY_SHOME, NamedKey::kHome, true},    {KEY_SEND, NamedKey::kEnd, true},
    {KEY_BTAB, NamedKey::kTab, true},
};

// Keys with Ctrl, known to curses by their terminfo names only.
struct ControlKey {
  // Must match the text keyname gives exactly, case included. These keys have no KEY_ constant to
  // compare with, so they can't stand in kCursesKeys.
  const char* name;
  NamedKey key;
};
constexpr ControlKey kControlKeys[] = {
    {"kLFT5", NamedKey::kLeft}, {"kRIT5", NamedKey::kRight},  {"kHOM5", NamedKey::kHome},
    {"kEND5", NamedKey::kEnd},  {"kPRV5", NamedKey::kPageUp}, {"kNXT5", NamedKey::kPageDown},
    {"kUP5", NamedKey::kUp},    {"kDN5", NamedKey::kDown},    {"kDC5", NamedKey::kDelete},
};

}  // namespace

// The status has to be looked at first, since one number can be both a key code and a character:
// 263 is KEY_BACKSPACE with KEY_CODE_YES, but the letter U+0107 with OK. Resize and mute are
// returned with nothing pushed on the queue; everything else returns kNone, whether or not it
// pushed a key.
TerminalKeyAction DecodeTerminalKey(int status, std::uint32_t key, KeyQueue& keys) {
  if (status == KEY_CODE_YES) {
    const int code = static_cast<int>(key);
    if (code == KEY_RESIZE) return TerminalKeyAction::kResize;
    if (code == KEY_F(9)) return TerminalKeyAction::kMute;
    for (const CursesKey& curses_key : kCursesKeys) {
      if (curses_key.curses_key == code) {
        PushNamedKey(curses_key.key, curses_key.shift, false, keys);
        return TerminalKeyAction::kNone;
      }
    }
    // keyname may give null, which strcmp must not get.
    if (const char* name = keyname(code)) {
      for (const ControlKey& control : kControlKeys) {
        if (std::strcmp(control.name, name) == 0) {
          PushNamedKey(control.key, false, true, keys);
          break;
        }
      }
    }
    return TerminalKeyAction::kNone;  // mouse and unknown keys are no keys
  }
  // ERR, which curses gives when no key came in time, ends here, so `key` is not read.
  if (status != OK) return TerminalKeyAction::kNone;
  switch (key) {
    case '\r':
    case '\n':
      PushNamedKey(NamedKey::kEnter, false, false, keys);
      return TerminalKeyAction::kNone;
    // Terminals send either 127 or 8 for Backspace. Both must be caught before the range test
    // below, which would push 8 as a bare byte. Ctrl+H also sends 8 and so counts as Backspace.
    case 127:
    case 8:
      PushNamedKey(NamedKey::kBackspace, false, false, keys);
      return TerminalKeyAction::kNone;
    default:
      break;
  }
  if (key < 0x20) {
    keys.Push(static_cast<std::uint8_t>(key));  // Escape, Tab and the other control keys
    return TerminalKeyAction::kNone;
  }
  // Kept as an int so that a result of 0 or less is dropped before the cast could turn it into a
  // byte.
  const int byte = UnicodeToKamenicky(static_cast<char32_t>(key));
  if (byte > 0) keys.Push(static_cast<std::uint8_t>(byte));
  return TerminalKeyAction::kNone;
}

}  // namespace bivak
