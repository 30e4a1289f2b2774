// bivak-palette: makes 48-byte palette files (16 colours of 6-bit VGA levels) and prints them.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/picstore/store_files.h"
#include "tools/picstore/tool_commands.h"
#include "tools/picstore/vga_levels.h"
#include "tools/png/png_files.h"

namespace bivak::palette {
namespace {

using tools::Rgb8Color;

// Converts between colours and a palette file that stores 16 colours as three bytes each, in the
// order red, green, blue. Make collects up to 16 colours, either parsed from the arguments by
// ParseColor or taken from a PNG's palette, reduces them to 6-bit levels and writes 48 bytes.
// Print reads such a file back and shows both forms. RunToolCommand is given the two commands by
// name, and each reports trouble by returning Fail's result.
constexpr char kUsage[] =
    "Usage:\n"
    "  bivak-palette make OUT.PAL \"#rrggbb #rrggbb ...\"\n"
    "      Up to 16 colours, in one or several arguments separated by blanks or commas;\n"
    "      colours not given are black. Each 8-bit component becomes the nearest 6-bit\n"
    "      VGA level (round(v * 63 / 255)).\n"
    "  bivak-palette make OUT.PAL --from-png indexed.png\n"
    "      The first 16 colours of the PNG's palette.\n"
    "  bivak-palette print FILE.PAL\n"
    "      The 16 colours of a palette file, as 6-bit levels and as #rrggbb.\n"
    "  bivak-palette --help\n";

constexpr std::string_view kToolName = "bivak-palette";

// Returns ToolFailure's result, so that a command can report and leave in one return statement.
int Fail(const std::string& message) {
  return picstore::ToolFailure(kToolName, message);
}

bool ParseColor(const std::string& word, Rgb8Color& color) {
  if (word.size() != 7 || word[0] != '#') return false;
  // With six hex digits assured, std::stoul below can neither throw nor exceed 24 bits. The cast
  // is needed because std::isxdigit is undefined for negative char values.
  for (std::size_t i = 1; i < 7; ++i)
    if (!std::isxdigit(static_cast<unsigned char>(word[i]))) return false;
  // "#1a2b3c" becomes 0x1A2B3C; shifting by 16, 8 and 0 gives red 0x1A, green 0x2B and blue 0x3C.
  const unsigned long value = std::stoul(word.substr(1), nullptr, 16);
  color = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8 & 0xFF),
           static_cast<std::uint8_t>(value & 0xFF)};
  return true;
}

int Make(const std::vector<std::string>& args) {
  if (args.empty()) return Fail("make needs OUT.PAL and colours (see --help)");
  const std::string& out = args[0];
  std::vector<Rgb8Color> colors;
  // The option is recognised only directly after OUT.PAL; anywhere else it is parsed as a colour
  // and refused.
  if (args.size() >= 2 && args[1] == "--from-png") {
    if (args.size() != 3) return Fail("--from-png takes one indexed PNG");
    tools::IndexedPng image;
    std::string error;
    if (!tools::ReadIndexedPng(args[2], image, error)) return Fail(error);
    for (int i = 0; i < std::min(image.palette_size, 16); ++i) colors.push_back(image.palette[i]);
  } else {
    for (std::size_t a = 1; a < args.size(); ++a) {
      std::string word;
      // The added blank ends the last word, so the loop needs no extra step after it. Adjacent
      // separators leave word empty and are skipped.
      const std::string text = args[a] + " ";
      for (char c : text) {
        if (c == ' ' || c == ',' || c == '\t' || c == '\n') {
          if (word.empty()) continue;
          Rgb8Color color;
          if (!ParseColor(word, color))
            return Fail("\"" + word + "\" is not a colour of the form #rrggbb");
          colors.push_back(color);
          word.clear();
        } else {
          word += c;
        }
      }
    }
    if (colors.empty()) return Fail("make needs at least one colour #rrggbb");
  }
  // Only typed colours can exceed the limit, because the PNG branch stops at 16.
  if (colors.size() > 16)
    return Fail(std::to_string(colors.size()) + " colours given; a palette holds 16");
  // The zero fill makes the colours not given black. Colour i occupies bytes 3 * i to 3 * i + 2;
  // by the rounding rule in the usage text a component of 170 is stored as 170 * 63 / 255 = 42.
  std::vector<std::uint8_t> bytes(48, 0);
  for (std::size_t i = 0; i < colors.size(); ++i) {
    bytes[3 * i] = picstore::SixBitLevel(colors[i].red);
    bytes[3 * i + 1] = picstore::SixBitLevel(colors[i].green);
    bytes[3 * i + 2] = picstore::SixBitLevel(colors[i].blue);
  }
  std::string error;
  if (!picstore::WriteWholeFile(out, bytes, error)) return Fail(error);
  return 0;
}

int Print(const std::vector<std::string>& args) {
  if (args.size() != 1) return Fail("print takes one FILE.PAL");
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!picstore::ReadWholeFile(args[0], bytes, error)) return Fail(error);
  // Only a short file is refused, since the loop below reads bytes 0 to 47; a longer one is
  // printed and its surplus reported.
  if (bytes.size() < 48)
    return Fail(args[0] + ": " + std::to_string(bytes.size()) +
                " bytes; a palette file holds 48 (the programs stop with run-time error 100)");
  std::printf("index  red green blue  (0..63)  as 8-bit\n");
  for (int i = 0; i < 16; ++i) {
    const std::uint8_t r = bytes[3 * i], g = bytes[3 * i + 1], b = bytes[3 * i + 2];
    // A byte can hold values that a 6-bit level cannot, so such entries are shown with a remark
    // instead of ending the command.
    std::printf("%5d  %3u %5u %4u            #%02x%02x%02x%s\n", i, r, g, b,
                picstore::EightBitLevel(r), picstore::EightBitLevel(g), picstore::EightBitLevel(b),
                (r > 63 || g > 63 || b > 63) ? "  (level over 63)" : "");
  }
  if (bytes.size() > 48) std::printf("%zu bytes after the 48th (never read)\n", bytes.size() - 48);
  return 0;
}

}  // namespace
}  // namespace bivak::palette

int main(int argc, char** argv) {
  using namespace bivak::palette;
  constexpr std::array<bivak::picstore::ToolCommand, 2> kCommands = {
      {{"make", Make}, {"print", Print}}};
  return bivak::picstore::RunToolCommand(kToolName, kUsage, argc, argv, kCommands);
}
