// The metrics source of a generated stroked font: scales, magnification steps and the
// calibrated advance widths and glyph shifts.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "platform/graphics/stroke_font.h"
#include "tools/fontgen/hershey.h"

namespace bivak {

struct FontMetrics {
  double x_scale = 8;  // font units per Hershey unit
  double y_scale = 8;
  double top = -16;     // Hershey y of the text's top edge
  int spacing = 0;      // font units added to every default advance
  int min_bearing = 0;  // least room left and right of a glyph's ink inside its advance
  std::array<Magnification, kStrokeFontSizes> steps{};
  std::map<int, int> advances;  // character -> advance in font units
  std::map<int, int> shifts;    // character -> glyph shift in font units
  // Letters of the code page beyond ASCII that the Hershey data lacks, drawn in its units
  std::map<int, HersheyGlyph> glyphs;  // character (a Kamenický byte, 127-255) -> its strokes
};

// Reads a metrics file: one directive a line, '#' starts a comment.
//   x-scale F | y-scale F | top F | spacing N | min-bearing N
//   step SIZE X-NUMERATOR Y-NUMERATOR DENOMINATOR
//   advance CHAR N | shift CHAR N      (CHAR one character, or "space")
//   glyph CODE LEFT RIGHT X,Y... ("R" lifts the pen; CODE a Kamenický byte 127-255, in Hershey
//         units as the .jhf data has them: y downwards, 0 at the middle of the capitals)
std::optional<FontMetrics> ReadFontMetrics(const std::string& path, std::string& error);

}  // namespace bivak
