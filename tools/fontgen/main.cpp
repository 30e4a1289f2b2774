// bivak-fontgen: builds the graphics kernel's data files: a stroked font from Hershey data
// and a metrics source, or the VGA driver file from its text source.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/graph_driver.h"
#include "platform/graphics/stroke_font.h"
#include "tools/fontgen/font_metrics.h"
#include "tools/fontgen/hershey.h"

namespace bivak {
namespace {

// Builds one of two binary files from text sources. Run reads the command and its options and
// calls MakeFont or MakeDriver; each parses its sources, checks them, fills a structure in memory,
// and passes its serialized bytes to WriteFile. Writing comes last, so a source that is refused
// leaves an earlier output file untouched. The exit status is 0 for success or requested help, 1
// for a bad source or a failed write, and 2 for a wrong command line.
constexpr char kUsage[] =
    "usage: bivak-fontgen font --hershey FILE.jhf --metrics FILE --output FILE.FNT\n"
    "       bivak-fontgen driver --input FILE.txt --output FILE.DRV\n"
    "\n"
    "font    turns Hershey font data (characters 32 to 126), and the glyphs of further letters\n"
    "        that the metrics file draws, into a stroked font of our own format, with the\n"
    "        scales, magnification steps and advance widths of the metrics file.\n"
    "driver  turns the driver's text source (mode, palette and dac lines) into the driver\n"
    "        file the graphics kernel reads.\n";

// Both ends are included, which makes 95 glyphs; character c is glyph c - 32 of the Hershey data,
// so 'A' (65) is glyph 33.
constexpr int kFirstCharacter = 32;
constexpr int kLastCharacter = 126;

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closed before the test, because buffered bytes may reach the disk only now and a full disk
  // would otherwise go unnoticed.
  out.close();
  if (!out) {
    std::cerr << "bivak-fontgen: cannot write " << path << "\n";
    return false;
  }
  return true;
}

// Left and right end of a glyph's ink in Hershey units; false when it has none.
bool InkExtent(const HersheyGlyph& glyph, int& left, int& right) {
  // Tells the first drawn point from the later ones, so the extent starts at a real x: points at 3
  // and 7 give 3 to 7, not 0 to 7. Without ink, left and right keep the caller's values.
  bool any = false;
  for (const HersheyPoint& point : glyph.points) {
    // A pen lift holds 0,0 as its coordinates, which would stretch the extent to 0.
    if (point.pen_up) continue;
    left = any ? std::min(left, point.x) : point.x;
    right = any ? std::max(right, point.x) : point.x;
    any = true;
  }
  return any;
}

// Rounds to the nearest whole unit and throws when the result does not fit; -32768 is refused too.
// MakeFont catches the exception around its whole glyph loop and ends with status 1.
std::int16_t ToUnits(double value) {
  const long rounded = std::lround(value);
  if (rounded <= INT16_MIN || rounded > INT16_MAX) throw std::range_error("point out of range");
  return static_cast<std::int16_t>(rounded);
}

int MakeFont(const std::string& hershey_path, const std::string& metrics_path,
             const std::string& output_path) {
  std::string error;
  const auto glyphs = ReadHersheyFile(hershey_path, error);
  if (!glyphs) {
    std::cerr << "bivak-fontgen: " << error << "\n";
    return 1;
  }
  const auto metrics = ReadFontMetrics(metrics_path, error);
  if (!metrics) {
    std::cerr << "bivak-fontgen: " << error << "\n";
    return 1;
  }
  const int count = kLastCharacter - kFirstCharacter + 1;
  // Must come before the loop, which indexes the Hershey glyphs without a check of its own. Glyphs
  // beyond the 95th are ignored.
  if (static_cast<int>(glyphs->size()) < count) {
    std::cerr << "bivak-fontgen: " << hershey_path << " has " << glyphs->size()
              << " glyphs; characters 32 to 126 need " << count << "\n";
    return 1;
  }
  StrokeFont font;
  font.first_character = kFirstCharacter;
  font.steps = metrics->steps;
  // ASCII from the Hershey data, then the letters of the code page drawn in the metrics file;
  // the characters between them stay empty (the font has none of them).
  const int last = metrics->glyphs.empty() ? kLastCharacter : metrics->glyphs.rbegin()->first;
  try {
    // Goes through the codes without a gap, because a glyph carries no code: its position in the
    // list, counted from first_character, stands for it.
    for (int c = kFirstCharacter; c <= last; ++c) {
      const auto drawn = metrics->glyphs.find(c);
      if (c > kLastCharacter && drawn == metrics->glyphs.end()) {
        // A filler without points holds the position. If the metrics draw only character 160,
        // codes 127 to 159 get fillers and 160 lands at index 128.
        font.glyphs.push_back(StrokeGlyph{0, static_cast<int>(font.points.size()), 0});
        continue;
      }
      const HersheyGlyph& source =
          c > kLastCharacter ? drawn->second : (*glyphs)[c - kFirstCharacter];
      int ink_left = 0;
      int ink_right = 0;
      const bool has_ink = InkExtent(source, ink_left, ink_right);
      // A few glyphs of the data have no width of their own (the triplex J): take the ink's.
      int left = source.left;
      int right = source.right;
      if (right <= left && has_ink) {
        left = ink_left - 2;
        right = ink_right + 2;
      }
      // The natural advance: the ink at the font's scale and the common tracking, so that the
      // gaps between letters are even; a glyph without ink keeps its Hershey width.
      const double natural_width =
          has_ink ? (ink_right - ink_left) * metrics->x_scale : (right - left) * metrics->x_scale;
      StrokeGlyph glyph;
      const auto advance = metrics->advances.find(c);
      // A calibrated advance is taken as it stands, without the spacing. Otherwise ink from -7 to
      // 7 at scale 8 with spacing 10 gives 14 * 8 + 10 = 122.
      glyph.advance = advance != metrics->advances.end()
                          ? advance->second
                          : static_cast<int>(std::lround(natural_width)) + metrics->spacing;
      // A large negative spacing or a calibrated value can lead here; the advance must fit an
      // unsigned 16-bit number.
      if (glyph.advance < 0 || glyph.advance > 65535) {
        std::cerr << "bivak-fontgen: advance of character " << c << " out of range\n";
        return 1;
      }
      const auto shift_entry = metrics->shifts.find(c);
      const int shift = shift_entry != metrics->shifts.end() ? shift_entry->second : 0;
      // Every glyph at the same scale, its ink centred in its advance and then moved by its
      // calibrated shift; a glyph whose ink would leave less than the least side bearing is
      // condensed about its ink's centre until it fits.
      const double ink_centre = (ink_left + ink_right) / 2.0;
      const double ink_width = (ink_right - ink_left) * metrics->x_scale;
      // The width left for ink once the least bearing is taken off both sides: an advance of 100
      // with a bearing of 4 leaves 92.
      const double room = glyph.advance - 2.0 * metrics->min_bearing;
      // Ink 14 units wide at scale 8 takes 112; in a room of 92 the scale drops to 8 * 92 / 112,
      // about 6.57, and the ink fills exactly 92. Where the bearings use up the whole advance, the
      // full scale stays, as a room of 0 or less would flatten or mirror the glyph.
      const double x_scale =
          ink_width > room && room > 0 ? metrics->x_scale * room / ink_width : metrics->x_scale;
      // The shift comes after the fitting and is not part of it, so a shifted glyph may have less
      // than the least bearing on one side.
      const double centre = glyph.advance / 2.0 + shift;
      // Noted before the glyph's points are added; the difference afterwards gives its point
      // count, pen lifts included.
      glyph.first_point = static_cast<int>(font.points.size());
      for (const HersheyPoint& point : source.points) {
        if (point.pen_up) {
          font.points.push_back(StrokePoint{kPenUp, 0});
          continue;
        }
        // x is measured from the ink's centre, y from the text's top edge, which becomes 0 with y
        // growing downwards: with top -16 and scale 8, a Hershey y of 9 gives (9 + 16) * 8 = 200.
        font.points.push_back(StrokePoint{ToUnits(centre + (point.x - ink_centre) * x_scale),
                                          ToUnits((point.y - metrics->top) * metrics->y_scale)});
      }
      glyph.point_count = static_cast<int>(font.points.size()) - glyph.first_point;
      font.glyphs.push_back(glyph);
    }
  } catch (const std::range_error&) {
    std::cerr << "bivak-fontgen: a point falls outside 16-bit font units; lower the scales\n";
    return 1;
  }
  // The limit holds for the points of all glyphs together, so it can be checked only after the
  // loop.
  if (font.points.size() > 65535) {
    std::cerr << "bivak-fontgen: too many points for one font file\n";
    return 1;
  }
  return WriteFile(output_path, SerializeStrokeFont(font)) ? 0 : 1;
}

int MakeDriver(const std::string& input_path, const std::string& output_path) {
  std::ifstream in(input_path);
  if (!in) {
    std::cerr << "bivak-fontgen: cannot open " << input_path << "\n";
    return 1;
  }
  GraphicsDriver driver;
  // Remembers which registers the source has given, since a colour of 0,0,0 is a valid entry and
  // cannot serve as a sign of a missing one.
  std::vector<bool> dac_set(kDriverDacColors, false);
  bool palette_set = false;
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    const auto fail = [&](const std::string& what) {
      std::cerr << "bivak-fontgen: " << input_path << ":" << line_number << ": " << what << "\n";
      return 1;
    };
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string directive;
    if (!(words >> directive)) continue;
    if (directive == "mode") {
      DriverMode mode;
      if (!(words >> mode.number >> mode.width >> mode.height >> mode.colors) || mode.number < 0 ||
          mode.number > 255 || mode.width <= 0 || mode.width > 65535 || mode.height <= 0 ||
          mode.height > 65535 || mode.colors <= 0 || mode.colors > 255) {
        return fail("mode needs a number, a width, a height and a number of colours");
      }
      // Tested before the mode is added, so the list never grows past the limit.
      if (driver.modes.size() == kDriverMaxModes) return fail("too many modes");
      driver.modes.push_back(mode);
    } else if (directive == "palette") {
      // Fills the registers in place, in the order of the numbers on the line; a line that breaks
      // off ends the run, so a half-filled palette is never written.
      for (auto& reg : driver.palette_registers) {
        int value = 0;
        if (!(words >> value) || value < 0 || value > 255) {
          return fail("palette needs 16 DAC register numbers 0-255");
        }
        reg = static_cast<std::uint8_t>(value);
      }
      palette_set = true;
    } else if (directive == "dac") {
      int index = 0, red = 0, green = 0, blue = 0;
      if (!(words >> index >> red >> green >> blue) || index < 0 || index >= kDriverDacColors ||
          red < 0 || red > 63 || green < 0 || green > 63 || blue < 0 || blue > 63) {
        return fail("dac needs a register 0-63 and three levels 0-63");
      }
      // The casts lose nothing, as the levels were checked to be 0 to 63, the 6-bit range of the
      // VGA's DAC.
      driver.dac[index] = DacColor{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                   static_cast<std::uint8_t>(blue)};
      dac_set[index] = true;
    } else {
      return fail("unknown directive " + directive);
    }
  }
  // These checks wait for the end of the file because the directives may come in any order.
  if (!palette_set) {
    std::cerr << "bivak-fontgen: " << input_path << ": no palette line\n";
    return 1;
  }
  // Stops at the first register missing, so a source with several gaps names them one run at a
  // time.
  for (int i = 0; i < kDriverDacColors; ++i) {
    if (!dac_set[i]) {
      std::cerr << "bivak-fontgen: " << input_path << ": DAC register " << i << " not given\n";
      return 1;
    }
  }
  if (FindHighResolutionMode(driver) == nullptr) {
    std::cerr << "bivak-fontgen: " << input_path << ": no 640 x 480 mode in 16 colours\n";
    return 1;
  }
  return WriteFile(output_path, SerializeGraphicsDriver(driver)) ? 0 : 1;
}

int Run(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Both cases print the usage, but a call without arguments counts as an error (2) and a request
  // for help does not (0).
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::cout << kUsage;
    return args.empty() ? 2 : 0;
  }
  std::string hershey, metrics, input, output;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option == "--help" || option == "-h") {
      std::cout << kUsage;
      return 0;
    }
    // Help is handled above because it takes no value; every other option needs one, and this
    // check comes before the name is looked at.
    if (i + 1 >= args.size()) {
      std::cerr << "bivak-fontgen: " << option << " needs a value\n" << kUsage;
      return 2;
    }
    // Steps over the value here, and the loop's own step then reaches the next option. An option
    // given twice keeps its last value.
    const std::string& value = args[++i];
    if (option == "--hershey") {
      hershey = value;
    } else if (option == "--metrics") {
      metrics = value;
    } else if (option == "--input") {
      input = value;
    } else if (option == "--output") {
      output = value;
    } else {
      std::cerr << "bivak-fontgen: unknown option " << option << "\n" << kUsage;
      return 2;
    }
  }
  // An option left out is still an empty string, so a missing path, an empty one and an unknown
  // command all end at the usage below.
  if (args[0] == "font" && !hershey.empty() && !metrics.empty() && !output.empty()) {
    return MakeFont(hershey, metrics, output);
  }
  if (args[0] == "driver" && !input.empty() && !output.empty()) return MakeDriver(input, output);
  std::cerr << kUsage;
  return 2;
}

}  // namespace
}  // namespace bivak

int main(int argc, char** argv) {
  return bivak::Run(argc, argv);
}
