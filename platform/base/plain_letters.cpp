// The plain form of each letter, derived from the code page's own table of characters.
#include "platform/base/plain_letters.h"

#include <array>

#include "platform/base/kamenicky.h"

namespace bivak {
namespace {

// The accented letters of the code page, small and capital, each with its letter without the
// accent; ß, the one letter that is two, is kept apart.
constexpr std::u32string_view kAccentedSmall = U"áäčďéěíĺľňóôöŕřšťúůüýž";
constexpr std::u32string_view kAccentedCapital = U"ÁÄČĎÉĚÍĹĽŇÓÔÖŔŘŠŤÚŮÜÝŽ";
constexpr std::string_view kWithoutAccent = "aacdeeillnooorrstuuuyz";
static_assert(kAccentedSmall.size() == kWithoutAccent.size() &&
              kAccentedCapital.size() == kWithoutAccent.size());

struct PlainForm {
  std::array<char, 2> letters{};
  std::uint8_t length = 0;
};

constexpr std::array<PlainForm, 256> kPlainForms = [] {
  std::array<PlainForm, 256> forms{};
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t character = KamenickyToUnicode(static_cast<std::uint8_t>(byte));
    PlainForm& form = forms[byte];
    form.length = 1;
    form.letters[0] = static_cast<char>(byte);
    if (character >= U'A' && character <= U'Z') form.letters[0] = static_cast<char>(byte + 32);
    for (std::size_t i = 0; i < kWithoutAccent.size(); ++i)
      if (character == kAccentedSmall[i] || character == kAccentedCapital[i])
        form.letters[0] = kWithoutAccent[i];
    if (character == U'ß') form = {{'s', 's'}, 2};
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
