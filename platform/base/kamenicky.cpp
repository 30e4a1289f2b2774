// Conversions between Kamenický bytes and UTF-8 at the edges of the virtual PC.
#include "platform/base/kamenicky.h"

namespace bivak {

std::string KamenickyToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char byte : bytes) AppendUtf8(out, KamenickyToUnicode(static_cast<std::uint8_t>(byte)));
  return out;
}

std::string Utf8ToKamenicky(std::string_view utf8, char replacement) {
  std::string out;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const int byte = UnicodeToKamenicky(DecodeUtf8(utf8, pos));
    out += byte < 0 ? replacement : static_cast<char>(byte);
  }
  return out;
}

}  // namespace bivak
