// The metrics source of a generated stroked font: scales, magnification steps and the
// calibrated advance widths and glyph shifts.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "platform/graphics/stroke_font.h"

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
};

// Reads a metrics file: one directive a line, '#' starts a comment.
//   x-scale F | y-scale F | top F | spacing N | min-bearing N
//   step SIZE X-NUMERATOR Y-NUMERATOR DENOMINATOR
//   advance CHAR N | shift CHAR N      (CHAR one character, or "space")
std::optional<FontMetrics> ReadFontMetrics(const std::string& path, std::string& error);

}  // namespace bivak
