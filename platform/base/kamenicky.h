// The Kamenický code page: every text of the programs is held in it, one byte per character.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/utf8.h"

namespace bivak {

// Unicode code point of each of the 256 Kamenický bytes. 00h-1Fh and 7Fh map to themselves.
inline constexpr std::array<char32_t, 256> kKamenickyToUnicode = [] {
  std::array<char32_t, 256> table{};
  for (int i = 0; i < 128; ++i) table[i] = static_cast<char32_t>(i);
  constexpr char32_t kUpper[128] = {
      // 80h
      U'Č',
      U'ü',
      U'é',
      U'ď',
      U'ä',
      U'Ď',
      U'Ť',
      U'č',
      U'ě',
      U'Ě',
      U'Ĺ',
      U'Í',
      U'ľ',
      U'ĺ',
      U'Ä',
      U'Á',
      // 90h
      U'É',
      U'ž',
      U'Ž',
      U'ô',
      U'ö',
      U'Ó',
      U'ů',
      U'Ú',
      U'ý',
      U'Ö',
      U'Ü',
      U'Š',
      U'Ľ',
      U'Ý',
      U'Ř',
      U'ť',
      // A0h
      U'á',
      U'í',
      U'ó',
      U'ú',
      U'ň',
      U'Ň',
      U'Ů',
      U'Ô',
      U'š',
      U'ř',
      U'ŕ',
      U'Ŕ',
      U'¼',
      U'§',
      U'«',
      U'»',
      // B0h
      U'░',
      U'▒',
      U'▓',
      U'│',
      U'┤',
      U'╡',
      U'╢',
      U'╖',
      U'╕',
      U'╣',
      U'║',
      U'╗',
      U'╝',
      U'╜',
      U'╛',
      U'┐',
      // C0h
      U'└',
      U'┴',
      U'┬',
      U'├',
      U'─',
      U'┼',
      U'╞',
      U'╟',
      U'╚',
      U'╔',
      U'╩',
      U'╦',
      U'╠',
      U'═',
      U'╬',
      U'╧',
      // D0h
      U'╨',
      U'╤',
      U'╥',
      U'╙',
      U'╘',
      U'╒',
      U'╓',
      U'╫',
      U'╪',
      U'┘',
      U'┌',
      U'█',
      U'▄',
      U'▌',
      U'▐',
      U'▀',
      // E0h
      U'α',
      U'ß',
      U'Γ',
      U'π',
      U'Σ',
      U'σ',
      U'µ',
      U'τ',
      U'Φ',
      U'Θ',
      U'Ω',
      U'δ',
      U'∞',
      U'φ',
      U'ε',
      U'∩',
      // F0h
      U'≡',
      U'±',
      U'≥',
      U'≤',
      U'⌠',
      U'⌡',
      U'÷',
      U'≈',
      U'°',
      U'∙',
      U'·',
      U'√',
      U'ⁿ',
      U'²',
      U'■',
      U'\u00A0',
  };
  for (int i = 0; i < 128; ++i) table[128 + i] = kUpper[i];
  return table;
}();

// The Kamenický byte of a code point, or -1 when the code page has no such character.
constexpr int UnicodeToKamenicky(char32_t code_point) {
  for (int i = 0; i < 256; ++i)
    if (kKamenickyToUnicode[i] == code_point) return i;
  return -1;
}

constexpr char32_t KamenickyToUnicode(std::uint8_t byte) {
  return kKamenickyToUnicode[byte];
}

// Kamenický bytes to UTF-8, for terminals, transcripts and host file names.
std::string KamenickyToUtf8(std::string_view bytes);

// UTF-8 to Kamenický bytes; a character outside the code page becomes `replacement`.
std::string Utf8ToKamenicky(std::string_view utf8, char replacement = '?');

namespace detail {

template <std::size_t N>
struct Utf8Literal {
  char chars[N]{};
  constexpr Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
};

template <std::size_t N>
struct KamenickyBytes {
  char chars[N]{};
  std::size_t length = 0;
};

template <Utf8Literal L>
consteval auto ConvertLiteral() {
  constexpr std::size_t kSize = sizeof(L.chars);
  KamenickyBytes<kSize> out{};
  std::string_view text(L.chars, kSize - 1);
  std::size_t pos = 0;
  while (pos < text.size()) {
    const int byte = UnicodeToKamenicky(DecodeUtf8(text, pos));
    if (byte < 0) throw "character outside the Kamenický code page";
    out.chars[out.length++] = static_cast<char>(byte);
  }
  if (out.length > 255) throw "text longer than 255 characters";
  return out;
}

template <Utf8Literal L>
inline constexpr auto kConverted = ConvertLiteral<L>();

}  // namespace detail

// "Vidíš: "_k is the text in Kamenický bytes, converted while compiling.
template <detail::Utf8Literal L>
consteval std::string_view operator""_k() {
  return std::string_view(detail::kConverted<L>.chars, detail::kConverted<L>.length);
}

}  // namespace bivak
