// The named keys of the PC keyboard and what a DOS program reads for each: a character byte,
// or for an extended key a 0 and then its scan code. Every front-end maps its own key events
// onto these keys, so that a key reads the same whichever front-end shows the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/machine/machine.h"

namespace bivak {

enum class NamedKey : std::uint8_t {
  kEnter,
  kEscape,
  kBackspace,
  kTab,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kInsert,
  kDelete,
  kClear,  // the keypad's 5 without Num Lock
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
};

// What the program reads for a key without modifiers.
struct KeyReads {
  bool extended;      // 0 first, then `code` as the scan code
  std::uint8_t code;  // the character byte, or the scan code

  static constexpr KeyReads Byte(std::uint8_t code) { return {false, code}; }
  static constexpr KeyReads Scan(std::uint8_t code) { return {true, code}; }
};

struct NamedKeyCodes {
  NamedKey key;
  std::string_view name;  // as a browser's KeyboardEvent.key names the key
  KeyReads plain;
  std::uint8_t shift_scan;    // the extended key with Shift; 0: Shift changes nothing
  std::uint8_t control_scan;  // the extended key with Ctrl; 0: Ctrl changes nothing
};

// In the order of NamedKey. Shift changes Tab only: with the other keys it reads as the key
// alone.
inline constexpr NamedKeyCodes kNamedKeys[] = {
    {NamedKey::kEnter, "Enter", KeyReads::Byte(13), 0, 0},
    {NamedKey::kEscape, "Escape", KeyReads::Byte(27), 0, 0},
    {NamedKey::kBackspace, "Backspace", KeyReads::Byte(8), 0, 0},
    {NamedKey::kTab, "Tab", KeyReads::Byte(9), 15, 0},
    {NamedKey::kUp, "ArrowUp", KeyReads::Scan(72), 0, 141},
    {NamedKey::kDown, "ArrowDown", KeyReads::Scan(80), 0, 145},
    {NamedKey::kLeft, "ArrowLeft", KeyReads::Scan(75), 0, 115},
    {NamedKey::kRight, "ArrowRight", KeyReads::Scan(77), 0, 116},
    {NamedKey::kHome, "Home", KeyReads::Scan(71), 0, 119},
    {NamedKey::kEnd, "End", KeyReads::Scan(79), 0, 117},
    {NamedKey::kPageUp, "PageUp", KeyReads::Scan(73), 0, 132},
    {NamedKey::kPageDown, "PageDown", KeyReads::Scan(81), 0, 118},
    {NamedKey::kInsert, "Insert", KeyReads::Scan(82), 0, 146},
    {NamedKey::kDelete, "Delete", KeyReads::Scan(83), 0, 147},
    {NamedKey::kClear, "Clear", KeyReads::Scan(76), 0, 143},
    {NamedKey::kF1, "F1", KeyReads::Scan(59), 0, 94},
    {NamedKey::kF2, "F2", KeyReads::Scan(60), 0, 95},
    {NamedKey::kF3, "F3", KeyReads::Scan(61), 0, 96},
    {NamedKey::kF4, "F4", KeyReads::Scan(62), 0, 97},
    {NamedKey::kF5, "F5", KeyReads::Scan(63), 0, 98},
    {NamedKey::kF6, "F6", KeyReads::Scan(64), 0, 99},
    {NamedKey::kF7, "F7", KeyReads::Scan(65), 0, 100},
    {NamedKey::kF8, "F8", KeyReads::Scan(66), 0, 101},
    {NamedKey::kF9, "F9", KeyReads::Scan(67), 0, 102},
    {NamedKey::kF10, "F10", KeyReads::Scan(68), 0, 103},
    {NamedKey::kF11, "F11", KeyReads::Scan(133), 0, 137},
    {NamedKey::kF12, "F12", KeyReads::Scan(134), 0, 138},
};

constexpr const NamedKeyCodes& CodesOf(NamedKey key) {
  return kNamedKeys[static_cast<std::size_t>(key)];
}

static_assert([] {
  for (std::size_t i = 0; i < std::size(kNamedKeys); ++i)
    if (static_cast<std::size_t>(kNamedKeys[i].key) != i) return false;
  return true;
}());

// The key of that name (KeyboardEvent.key spelling, case as given), or nullptr.
const NamedKeyCodes* FindNamedKey(std::string_view name);

// Pushes what the program reads for `key`: with Shift, its Shift code if it has one, else with
// Ctrl its Ctrl code if it has one, else the key alone.
void PushNamedKey(NamedKey key, bool shift, bool control, KeyQueue& keys);

}  // namespace bivak
