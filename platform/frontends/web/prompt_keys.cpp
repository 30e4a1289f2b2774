// The keys a prompt on the text screen offers.
#include "platform/frontends/web/prompt_keys.h"

#include <string_view>

namespace bivak {

namespace {

// A prompt longer than this is text the player reads, not a choice.
constexpr int kLongestPromptRows = 6;

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A letter of a word: the code page's upper half is its accented letters (and a few signs,
// which never stand beside a slash in the programs' texts).
bool IsWordLetter(char c) {
  return IsAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80;
}

void Offer(char key, std::string& keys) {
  if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
  if (keys.find(key) == std::string::npos) keys += key;
}

std::string RowText(const MachineState& machine, int row) {
  std::string text;
  for (int column = 0; column < kTextColumns; ++column)
    text += static_cast<char>(machine.text[row * kTextColumns + column].character);
  return text;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

void OfferFromRow(std::string_view text, std::string& keys) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  if (first + 1 < text.size() && text[first] >= '0' && text[first] <= '9' && text[first + 1] == '.')
    Offer(text[first], keys);
  for (std::size_t slash = text.find('/'); slash != std::string_view::npos;
       slash = text.find('/', slash + 1)) {
    if (slash == 0 || slash + 1 >= text.size()) continue;
    if (!IsWordLetter(text[slash - 1]) || !IsWordLetter(text[slash + 1])) continue;
    std::size_t start = slash - 1;
    while (start > 0 && IsWordLetter(text[start - 1])) --start;
    const char first = text[start], second = text[slash + 1];
    if (first < 'A' || first > 'Z' || second < 'A' || second > 'Z') continue;
    Offer(first, keys);
    Offer(second, keys);
  }
}

}  // namespace

std::string PromptKeys(const MachineState& machine) {
  std::string keys;
  if (machine.graphics_mode || machine.cursor_row < 0 || machine.cursor_row >= kTextRows)
    return keys;
  int row = machine.cursor_row;
  while (row >= 0 && IsBlank(RowText(machine, row))) --row;
  const int last = row;
  while (row >= 0 && last - row < kLongestPromptRows && !IsBlank(RowText(machine, row))) --row;
  for (int shown = row + 1; shown <= last; ++shown) OfferFromRow(RowText(machine, shown), keys);
  return keys;
}

}  // namespace bivak
