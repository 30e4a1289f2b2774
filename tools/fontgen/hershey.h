// Reading Hershey font data in the .jhf form that Debian's hershey-fonts-data ships.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bivak {

struct HersheyPoint {
  int x = 0;
  int y = 0;
  bool pen_up = false;  // lifts the pen; x and y unused
};

// One glyph: its left and right bounds and its strokes, in Hershey units (y downwards,
// 0 at the middle of the capitals).
struct HersheyGlyph {
  int left = 0;
  int right = 0;
  std::vector<HersheyPoint> points;
};

// The glyphs of a .jhf file in file order (the first is the space, character 32), or nothing
// with `error` set when the file cannot be read or is malformed.
std::optional<std::vector<HersheyGlyph>> ReadHersheyFile(const std::string& path,
                                                         std::string& error);

}  // namespace bivak
