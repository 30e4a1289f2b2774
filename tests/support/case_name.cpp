// Case names from texts: ASCII letters and digits as they are, the code page's accented letters
// as their plain ones, everything else a separator.
#include "tests/support/case_name.h"

#include "platform/base/kamenicky.h"
#include "platform/base/plain_letters.h"
#include "platform/base/utf8.h"

namespace bivak::test {
namespace {

bool IsNameLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Appends what `character` is written as in a name; false, appending nothing, for a separator.
bool AppendNameLetters(char32_t character, std::string& name) {
  const int byte = UnicodeToKamenicky(character);
  if (byte < 0) return false;
  const char c = static_cast<char>(byte);
  if (byte < 0x80) {
    if (!IsNameLetter(c)) return false;
    name += c;  // letter case kept: "quit" and "QUIT" are cases of their own
    return true;
  }
  const std::string_view plain = PlainLetters(c);
  for (char letter : plain)
    if (!IsNameLetter(letter)) return false;
  name += plain;
  return true;
}

}  // namespace

std::string CaseName(std::string_view utf8_text) {
  std::string name;
  bool separated = false;
  for (std::size_t pos = 0; pos < utf8_text.size();) {
    const char32_t character = DecodeUtf8(utf8_text, pos);
    const std::size_t before = name.size();
    if (separated && !name.empty()) name += '_';
    if (AppendNameLetters(character, name)) {
      separated = false;
      continue;
    }
    name.resize(before);
    separated = true;
  }
  return name.empty() ? "nothing" : name;
}

std::string LineCaseName(std::string_view utf8_line) {
  if (utf8_line.empty()) return "empty_line";
  std::string name;
  for (std::size_t pos = 0; pos < utf8_line.size();)
    if (!AppendNameLetters(DecodeUtf8(utf8_line, pos), name)) name += '_';
  return name;
}

}  // namespace bivak::test
