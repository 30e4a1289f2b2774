// The plain form of each letter, derived from the code page's accented letters as the captions
// take them apart (platform/base/marked_letters.h).
#include "platform/base/plain_letters.h"

#include <array>

#include "platform/base/kamenicky.h"
#include "platform/base/marked_letters.h"

namespace bivak {
namespace {

struct PlainForm {
  std::array<char, 2> letters{};
  std::uint8_t length = 0;
};

constexpr std::array<PlainForm, 256> kPlainForms = [] {
  std::array<PlainForm, 256> forms{};
  for (int byte = 0; byte < 256; ++byte) {
    PlainForm& form = forms[byte];
    form.length = 1;
    // ß, the one letter that is two, apart; every other its letter without the accent, small.
    const char base = PartsOfLetter(static_cast<char>(byte)).base;
    form.letters[0] = base >= 'A' && base <= 'Z' ? static_cast<char>(base + 32) : base;
    if (KamenickyToUnicode(static_cast<std::uint8_t>(byte)) == U'ß') form = {{'s', 's'}, 2};
  }
  return forms;
}();

}  // namespace

std::string_view PlainLetters(char byte) {
  const PlainForm& form = kPlainForms[static_cast<std::uint8_t>(byte)];
  return {form.letters.data(), form.length};
}

ShortString PlainWord(std::string_view word) {
  ShortString plain;
  for (const char byte : word) plain.Append(PlainLetters(byte));
  return plain;
}

}  // namespace bivak
