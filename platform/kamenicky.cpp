// Conversions between Kamenický bytes and UTF-8 at the edges of the virtual PC.
#include "platform/kamenicky.h"

namespace bivak {

// Converts text between Kamenický bytes and UTF-8 one character at a time, with a code point as
// the step between the two. AppendUtf8 picks one to four bytes by the size of the code point:
// U+010D falls in the two-byte range and becomes C4 8D.
void AppendUtf8(std::string& out, char32_t code_point) {
  if (code_point < 0x80) {
    out += static_cast<char>(code_point);
  } else if (code_point < 0x800) {
    out += static_cast<char>(0xC0 | (code_point >> 6));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else if (code_point < 0x10000) {
    out += static_cast<char>(0xE0 | (code_point >> 12));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code_point >> 18));
    out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code_point & 0x3F));
  }
}

std::string KamenickyToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  // The cast keeps bytes from 80h up from turning negative where char is signed.
  for (char byte : bytes) AppendUtf8(out, KamenickyToUnicode(static_cast<std::uint8_t>(byte)));
  return out;
}

std::string Utf8ToKamenicky(std::string_view utf8, char replacement) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // DecodeUtf8 moves `pos` on, which is what ends this loop.
    const int byte = UnicodeToKamenicky(DecodeUtf8(utf8, pos));
    out += byte < 0 ? replacement : static_cast<char>(byte);
  }
  return out;
}

}  // namespace bivak
