// Reading the metrics source of a generated stroked font.
#include "tools/fontgen/font_metrics.h"

#include <fstream>
#include <sstream>

namespace bivak {

namespace {

// Turns the text of a metrics file into a FontMetrics, one line at a time. ReadFontMetrics cuts
// off the comment, takes the first word as the directive and writes the values after it over the
// defaults, so a directive left out keeps its default and a repeated one replaces the earlier
// value. The first bad line ends the reading with its path and line number in the error, and no
// partial metrics are returned. ParseCharacter gives the map key for advances and shifts; a blank
// has to be spelt "space" because the line is split at blanks.
bool ParseCharacter(const std::string& word, int& character) {
  if (word == "space") {
    character = ' ';
    return true;
  }
  if (word.size() != 1) return false;
  // Through unsigned char a byte above 127 stays positive: 0xA0 becomes 160, the same key that a
  // glyph line uses, and not -96 where char is signed.
  character = static_cast<unsigned char>(word[0]);
  return true;
}

}  // namespace

std::optional<FontMetrics> ReadFontMetrics(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  FontMetrics metrics;
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    // Gives back std::nullopt, so a caller can report and leave in one return statement; the line
    // number is the current one, as it is captured by reference.
    const auto fail = [&](const std::string& what) {
      error = path + ":" + std::to_string(line_number) + ": " + what;
      return std::nullopt;
    };
    // Cut before the words are split, so a comment may touch a value: "spacing 3#wide" still reads
    // 3. A line left blank is skipped below.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string directive;
    if (!(words >> directive)) continue;
    if (directive == "x-scale" || directive == "y-scale" || directive == "top") {
      double value = 0;
      if (!(words >> value)) return fail("a number must follow " + directive);
      (directive == "x-scale"   ? metrics.x_scale
       : directive == "y-scale" ? metrics.y_scale
                                : metrics.top) = value;
    } else if (directive == "spacing") {
      if (!(words >> metrics.spacing)) return fail("a whole number must follow spacing");
    } else if (directive == "min-bearing") {
      if (!(words >> metrics.min_bearing) || metrics.min_bearing < 0) {
        return fail("a whole number of 0 or more must follow min-bearing");
      }
    } else if (directive == "step") {
      int size = 0;
      Magnification step;
      if (!(words >> size >> step.x_numerator >> step.y_numerator >> step.denominator) ||
          size < 1 || size > kStrokeFontSizes || step.denominator <= 0 || step.x_numerator < 0 ||
          step.y_numerator < 0 || step.x_numerator > 65535 || step.y_numerator > 65535 ||
          step.denominator > 65535) {
        return fail("step needs a size 1-10 and three numbers 0-65535 (denominator above 0)");
      }
      // Sizes count from 1 and slots from 0: size 1 goes to slot 0, size 10 to slot 9.
      metrics.steps[size - 1] = step;
    } else if (directive == "advance" || directive == "shift") {
      std::string word;
      int character = 0;
      int value = 0;
      if (!(words >> word >> value) || !ParseCharacter(word, character)) {
        return fail(directive + " needs a character (or \"space\") and a whole number");
      }
      (directive == "advance" ? metrics.advances : metrics.shifts)[character] = value;
    } else if (directive == "glyph") {
      int code = 0;
      HersheyGlyph glyph;
      if (!(words >> code >> glyph.left >> glyph.right) || code < 127 || code > 255 ||
          glyph.right <= glyph.left) {
        return fail("glyph needs a character code 127-255 and its left and right bounds");
      }
      // All the remaining words of the line are points, so a glyph must stand whole on one line.
      for (std::string point; words >> point;) {
        int x = 0;
        int y = 0;
        char comma = 0;
        // Each point gets a stream of its own, so that its end can be tested: "3,-5" is read up to
        // the end and accepted, while "3,-5x" stops at the x and is refused.
        std::istringstream coordinates(point);
        if (point == "R") {
          glyph.points.push_back(HersheyPoint{0, 0, true});
        } else if (coordinates >> x >> comma >> y && comma == ',' && coordinates.eof()) {
          glyph.points.push_back(HersheyPoint{x, y, false});
        } else {
          return fail("a glyph's point is X,Y or R, not " + point);
        }
      }
      if (glyph.points.empty()) return fail("a glyph needs its strokes");
      metrics.glyphs[code] = glyph;
    } else {
      return fail("unknown directive " + directive);
    }
  }
  return metrics;
}

}  // namespace bivak
