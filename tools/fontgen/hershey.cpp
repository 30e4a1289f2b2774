// Reading Hershey .jhf font data: a glyph is a number, a vertex count, the bounds and the
// vertices, two characters each relative to 'R'; " R" lifts the pen. Long glyphs continue on
// the following lines.
#include "tools/fontgen/hershey.h"

#include <fstream>

namespace bivak {

// Turns a .jhf file into glyphs in file order, ignoring the glyph number in the first five
// columns. Columns 5 to 7 give the number of character pairs, and the pairs start at column 8.
// Following lines are joined on until enough characters are there, after which the pairs are
// decoded. An error gives up the whole file, and its line number is that of the last line read.
std::optional<std::vector<HersheyGlyph>> ReadHersheyFile(const std::string& path,
                                                         std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return std::nullopt;
  }
  std::vector<HersheyGlyph> glyphs;
  std::string line;
  int line_number = 0;
  while (std::getline(in, line)) {
    ++line_number;
    // The file is opened in binary mode, so a carriage return would otherwise stay in the line and
    // be counted as glyph data.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    if (line.size() < 10) {
      error = path + ":" + std::to_string(line_number) + ": glyph line too short";
      return std::nullopt;
    }
    int vertex_count = 0;
    try {
      vertex_count = std::stoi(line.substr(5, 3));
    } catch (...) {
      error = path + ":" + std::to_string(line_number) + ": no vertex count";
      return std::nullopt;
    }
    std::string data = line.substr(8);
    while (static_cast<int>(data.size()) < 2 * vertex_count && std::getline(in, line)) {
      ++line_number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      data += line;
    }
    // A count below 1 would leave no pair for the bounds read next.
    if (vertex_count < 1 || static_cast<int>(data.size()) < 2 * vertex_count) {
      error = path + ":" + std::to_string(line_number) + ": glyph data cut short";
      return std::nullopt;
    }
    HersheyGlyph glyph;
    glyph.left = data[0] - 'R';
    glyph.right = data[1] - 'R';
    // The count includes the bounds pair, so a count of 8 means 16 characters, with 7 vertices
    // after the bounds.
    for (int v = 1; v < vertex_count; ++v) {
      const char a = data[2 * v];
      const char b = data[2 * v + 1];
      if (a == ' ' && b == 'R') {
        glyph.points.push_back(HersheyPoint{0, 0, true});
      } else {
        // 'R' stands for 0: 'M' is -5 and 'W' is 5.
        glyph.points.push_back(HersheyPoint{a - 'R', b - 'R', false});
      }
    }
    glyphs.push_back(std::move(glyph));
  }
  if (glyphs.empty()) {
    error = path + ": no glyphs";
    return std::nullopt;
  }
  return glyphs;
}

}  // namespace bivak
