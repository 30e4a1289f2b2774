// bivak-artquant: turns rendered artwork into 16-colour indexed PNGs for the picture store.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "art_pictures.h"
#include "art_steps.h"
#include "palette_source.h"

namespace {

// Runs one picture conversion per call: the first argument picks the command and the rest go to
// its handler. Each handler checks its argument count, loads its input completely, applies one
// step in memory and writes the result last, so a rejected input leaves the output path untouched.
// Errors travel back as a message string filled by the readers and writers. The exit status is 0
// on success, 1 when a file or its contents are refused and 2 when the command line itself is
// wrong.
constexpr std::string_view kUsage =
    "Usage:\n"
    "  bivak-artquant map PALETTE.txt IN.png OUT.png [--background N]\n"
    "      Maps an RGBA picture (as rsvg-convert renders it) onto the 16 colours of a palette\n"
    "      source, each pixel to the nearest colour, without dithering; transparent parts are\n"
    "      laid over colour N (default 0). Writes a 16-colour indexed PNG.\n"
    "  bivak-artquant blocks SIZE IN.png OUT.png\n"
    "      Coarsens an indexed picture into SIZE x SIZE blocks from its top-left corner, each\n"
    "      block in the colour most of its pixels have.\n"
    "  bivak-artquant cut IN.png TOP HEIGHT OUT.png\n"
    "      Writes the rows TOP .. TOP+HEIGHT-1 of an indexed picture.\n"
    "  bivak-artquant --help\n"
    "A palette source has one line \"INDEX #rrggbb description\" for each of the indices 0..15;\n"
    "blank lines and lines starting with ';' are comments.\n";

// Returns the exit status along with printing, so that a handler can leave with a single return
// statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "bivak-artquant: %s\n", message.c_str());
  return 1;
}

// The usage text is a string_view, so it is printed with an explicit length, which printf takes as
// an int.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "bivak-artquant: %s\n%.*s", message.c_str(), static_cast<int>(kUsage.size()),
               kUsage.data());
  return 2;
}

// Parses a whole decimal number within [low, high].
bool ParseNumber(const std::string& text, int low, int high, int& value) {
  // strtol leaves end at the first character it did not use, so "12x" is refused. Empty text needs
  // its own test, because end then points at the terminator as well. A number too large for long
  // comes back as the largest long and fails the range test. The output is written only on
  // success.
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || parsed < low || parsed > high) return false;
  value = static_cast<int>(parsed);
  return true;
}

int Map(const std::vector<std::string>& args) {
  if (args.size() != 3 && !(args.size() == 5 && args[3] == "--background")) {
    return UsageError("map takes PALETTE.txt IN.png OUT.png [--background N]");
  }
  // Stays 0 unless the option is given; the size test has to come before args[4] is touched.
  int background = 0;
  if (args.size() == 5 && !ParseNumber(args[4], 0, 15, background)) {
    return UsageError("the background is a colour 0..15");
  }
  std::string error;
  std::array<bivak::Rgb, 16> palette;
  bivak::RgbaImage source;
  if (!bivak::ReadPaletteSource(args[0], palette, error)) return Fail(error);
  if (!bivak::tools::ReadRgbaPng(args[1], source, error)) return Fail(error);
  const bivak::IndexedImage out = bivak::MapToPalette(source, palette, background);
  if (!bivak::WriteIndexedPng(args[2], out, error)) return Fail(error);
  return 0;
}

int Blocks(const std::vector<std::string>& args) {
  int size = 0;
  if (args.size() != 3) return UsageError("blocks takes SIZE IN.png OUT.png");
  if (!ParseNumber(args[0], 1, 256, size)) return UsageError("the block size is 1..256");
  std::string error;
  bivak::IndexedImage source;
  if (!bivak::ReadIndexedPng(args[1], source, error)) return Fail(error);
  if (!bivak::WriteIndexedPng(args[2], bivak::CoarsenToBlocks(source, size), error)) {
    return Fail(error);
  }
  return 0;
}

int Cut(const std::vector<std::string>& args) {
  if (args.size() != 4) return UsageError("cut takes IN.png TOP HEIGHT OUT.png");
  std::string error;
  bivak::IndexedImage source;
  if (!bivak::ReadIndexedPng(args[0], source, error)) return Fail(error);
  // The picture is read first because its height limits both numbers. The top is parsed before the
  // height, whose limit depends on it: with 200 rows and a top of 150, the height may be at most
  // 50. This establishes the bounds that CutRows relies on.
  int top = 0, height = 0;
  if (!ParseNumber(args[1], 0, source.height, top) ||
      !ParseNumber(args[2], 0, source.height - top, height)) {
    return Fail(args[0] + " has " + std::to_string(source.height) + " rows; rows " + args[1] +
                " + " + args[2] + " do not lie inside it");
  }
  if (!bivak::WriteIndexedPng(args[3], bivak::CutRows(source, top, height), error)) {
    return Fail(error);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> all(argv + 1, argv + argc);
  if (all.empty()) return UsageError("no command given");
  if (all[0] == "--help" || all[0] == "-h") {
    std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
    return 0;
  }
  const std::vector<std::string> args(all.begin() + 1, all.end());
  if (all[0] == "map") return Map(args);
  if (all[0] == "blocks") return Blocks(args);
  if (all[0] == "cut") return Cut(args);
  return UsageError("unknown command \"" + all[0] + "\"");
}
