// Parsing of the palette source files.
#include "palette_source.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bivak {

namespace {

// Turns a palette text file into sixteen colours, reading line by line and stopping at the first
// line that breaks the format. A running counter serves both as the index the next line must carry
// and as the slot its colour goes to, so gaps, repeats and reordering are all refused. The palette
// is filled while reading and is therefore complete only when the result is true.
bool ParseHexColour(const std::string& text, Rgb& colour) {
  if (text.size() != 7 || text[0] != '#') return false;
  // Each digit is checked first because strtoul alone would also accept a sign or a "0x" prefix.
  // The shifts then pick the bytes: ff8000 becomes 255, 128, 0.
  for (std::size_t i = 1; i < 7; ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  const unsigned long value = std::strtoul(text.c_str() + 1, nullptr, 16);
  colour = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value)};
  return true;
}

}  // namespace

bool ReadPaletteSource(const std::string& path, std::array<Rgb, 16>& palette, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be opened";
    return false;
  }
  int next = 0;
  int line_number = 0;
  std::string line;
  while (std::getline(in, line)) {
    ++line_number;
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == ';') continue;
    std::istringstream fields(line);
    int index = -1;
    std::string hex;
    fields >> index >> hex;
    const std::string where = path + ":" + std::to_string(line_number) + ": ";
    // A line that ends early also sets eof and passes this test; the missing part is caught
    // further down, since an empty hex is not a colour.
    if (!fields && !fields.eof()) {
      error = where + "expected \"INDEX #rrggbb\"";
      return false;
    }
    if (index != next) {
      error = where + "expected colour " + std::to_string(next);
      return false;
    }
    // Must come before the parse below, which writes to palette[next].
    if (next == 16) {
      error = where + "more than 16 colours";
      return false;
    }
    if (!ParseHexColour(hex, palette[next])) {
      error = where + "\"" + hex + "\" is not a colour #rrggbb";
      return false;
    }
    ++next;
  }
  if (next != 16) {
    error = path + ": holds " + std::to_string(next) + " colours, not 16";
    return false;
  }
  return true;
}

}  // namespace bivak
