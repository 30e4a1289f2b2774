// The graphics kernel's drawing primitives: pixels, lines, bars with fill patterns, rectangles
// and circles, all clipped at the screen's edges.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/graphics/graph.h"
#include "platform/graphics/graph_state.h"
#include "platform/machine/screen_record.h"

namespace bivak {

namespace {

using FillPattern = std::array<std::uint8_t, 8>;

// 8 x 8 patterns, one byte a row, bit 7 the leftmost pixel: a set bit takes the fill colour,
// a clear bit the background colour 0. Rows and columns repeat from the screen's origin.
constexpr FillPattern kEmptyPattern = {0, 0, 0, 0, 0, 0, 0, 0};
constexpr FillPattern kSolidPattern = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
// Thin lines falling to the right, four pixels apart.
constexpr FillPattern kLightBackslashPattern = {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11};
// Pairs of pixels that alternate from row to row.
constexpr FillPattern kInterleavePattern = {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33};

const FillPattern& PatternOf(int pattern) {
  switch (pattern) {
    case 0:
      return kEmptyPattern;
    case kLightBackslashFill:
      return kLightBackslashPattern;
    case kInterleaveFill:
      return kInterleavePattern;
    default:
      return kSolidPattern;
  }
}

// The general line's points, one after another from (x1, y1) to (x2, y2) (an all-octant
// Bresenham walk), each given to `plot`; gives how many there were.
template <typename Plot>
int WalkLine(int x1, int y1, int x2, int y2, Plot plot) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1;
  int y = y1;
  int drawn = 0;
  for (;;) {
    plot(x, y);
    ++drawn;
    if (x == x2 && y == y2) break;
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      y += step_y;
    }
  }
  return drawn;
}

// WalkLine's walk on the screen's pixels, for a line with both ends on the screen: the same
// points, stepping from pixel to pixel instead of working out each one's address.
int WalkLineOnScreen(MachineState& machine, int x1, int y1, int x2, int y2, int color) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int step_x = x1 < x2 ? 1 : -1;
  const int step_y = y1 < y2 ? kScreenWidth : -kScreenWidth;
  std::uint8_t* pixel = &machine.framebuffer[static_cast<std::size_t>(y1) * kScreenWidth + x1];
  std::uint8_t* const last = &machine.framebuffer[static_cast<std::size_t>(y2) * kScreenWidth + x2];
  const auto value = static_cast<std::uint8_t>(color & 15);
  int error = dx + dy;
  int drawn = 1;
  *pixel = value;
  while (pixel != last) {
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      pixel += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      pixel += step_y;
    }
    *pixel = value;
    ++drawn;
  }
  return drawn;
}

bool OnScreen(int x, int y) {
  return x >= 0 && y >= 0 && x < kScreenWidth && y < kScreenHeight;
}

// Keeps the small strokes (ScreenRecord::marks) that may be accents over the screen's
// words; a long line is a drawing and is not kept.
void NoteStroke(int x1, int y1, int x2, int y2, int color) {
  constexpr int kLongestMarkStroke = 8;
  constexpr int kWidestMark = 12;
  constexpr int kMostMarkStrokes = 16;
  constexpr std::size_t kMostMarks = 512;
  if (color == 0 || std::abs(x2 - x1) > kLongestMarkStroke ||
      std::abs(y2 - y1) > kLongestMarkStroke) {
    return;
  }
  auto& marks = DrawnScreenWords.marks;
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  const bool touches = !marks.empty() && marks.back().color == color &&
                       left <= marks.back().right + 1 && right >= marks.back().left - 1 &&
                       top <= marks.back().bottom + 1 && bottom >= marks.back().top - 1;
  if (!touches) {
    if (marks.size() >= kMostMarks) return;
    marks.push_back({color, left, top, right, bottom, false, {}});
  }
  ScreenMark& mark = marks.back();
  mark.left = std::min(mark.left, left);
  mark.top = std::min(mark.top, top);
  mark.right = std::max(mark.right, right);
  mark.bottom = std::max(mark.bottom, bottom);
  if (mark.right - mark.left >= kWidestMark || mark.bottom - mark.top >= kWidestMark ||
      mark.strokes.size() >= kMostMarkStrokes) {
    mark.too_big = true;
    mark.strokes.clear();
  }
  if (!mark.too_big) mark.strokes.push_back({x1, y1, x2, y2});
}

}  // namespace

// Bresenham's line from (x1, y1) to (x2, y2), both ends included, for slanted lines; rows and
// columns are filled at once. Gives the points of the line.
int DrawLine(MachineState& machine, int x1, int y1, int x2, int y2, int color) noexcept {
  if (y1 == y2) return DrawHorizontalLine(machine, x1, x2, y1, color);
  if (x1 == x2) return DrawVerticalLine(machine, x1, y1, y2, color);
  // Wholly beside the screen: nothing to draw.
  if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= kScreenWidth && x2 >= kScreenWidth) ||
      (y1 >= kScreenHeight && y2 >= kScreenHeight)) {
    return 0;
  }
  // Every point of a line lies between its ends: with both ends on the screen, no point needs
  // clipping (a caption's strokes, nearly every line drawn).
  if (OnScreen(x1, y1) && OnScreen(x2, y2)) return WalkLineOnScreen(machine, x1, y1, x2, y2, color);
  return WalkLine(x1, y1, x2, y2,
                  [&machine, color](int x, int y) { PlotClipped(machine, x, y, color); });
}

void CopyPixels(std::uint8_t* to, const std::uint8_t* from, std::size_t count) noexcept {
  std::memcpy(to, from, count);
}

void ClearViewPort() {
  Machine().framebuffer.fill(0);
  ForgetScreenWords();
  NoteDrawing(kScreenWidth * kScreenHeight / 8);  // the period cleared planes a byte at a time
}

void SetFillStyle(int pattern, int color) {
  Graph().fill_pattern = pattern;
  Graph().fill_color = color & 15;
}

// Kept out of line: its one caller in the game is a long procedure, which the web engine runs
// on its first, quick compilation until it is entered again; a screen-sized fill belongs in
// optimised code.
[[gnu::noinline]] void Bar(int x1, int y1, int x2, int y2) {
  x1 = Coordinate(x1);
  y1 = Coordinate(y1);
  x2 = Coordinate(x2);
  y2 = Coordinate(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  y2 = std::min(y2, kScreenHeight - 1);
  if (x1 > x2 || y1 > y2) return;
  const FillPattern& pattern = PatternOf(Graph().fill_pattern);
  const auto fill = static_cast<std::uint8_t>(Graph().fill_color);
  MachineState& machine = Machine();
  const bool one_colour = &pattern == &kSolidPattern || &pattern == &kEmptyPattern;
  for (int y = y1; y <= y2; ++y) {
    const std::uint8_t bits = pattern[y & 7];
    std::uint8_t* row = &machine.framebuffer[static_cast<std::size_t>(y) * kScreenWidth];
    if (bits == 0xFF || bits == 0) {
      std::fill(row + x1, row + x2 + 1, bits != 0 ? fill : std::uint8_t{0});
      continue;
    }
    // The row's eight pixels once, then repeated along it.
    std::array<std::uint8_t, 8> eight;
    for (int i = 0; i < 8; ++i) eight[i] = (bits & (0x80 >> i)) != 0 ? fill : 0;
    for (int x = x1; x <= x2; ++x) row[x] = eight[x & 7];
  }
  // The period card filled a bar of one colour a byte of its planes (eight pixels) at a time,
  // as it cleared the screen; a patterned bar is charged by the pixel.
  const int rows = y2 - y1 + 1;
  NoteDrawing(one_colour ? rows * ((x2 >> 3) - (x1 >> 3) + 1) : (x2 - x1 + 1) * rows);
}

void SetColor(int color) {
  Graph().color = color & 15;
}

void Line(int x1, int y1, int x2, int y2) {
  x1 = Coordinate(x1);
  y1 = Coordinate(y1);
  x2 = Coordinate(x2);
  y2 = Coordinate(y2);
  NoteStroke(x1, y1, x2, y2, Graph().color);
  NoteDrawing(DrawLine(Machine(), x1, y1, x2, y2, Graph().color));
}

void PutPixel(int x, int y, int color) {
  x = Coordinate(x);
  y = Coordinate(y);
  NoteStroke(x, y, x, y, color & 15);
  PlotClipped(Machine(), x, y, color);
  NoteDrawing(1);
}

void Rectangle(int x1, int y1, int x2, int y2) {
  x1 = Coordinate(x1);
  y1 = Coordinate(y1);
  x2 = Coordinate(x2);
  y2 = Coordinate(y2);
  const int color = Graph().color;
  MachineState& machine = Machine();
  int drawn = DrawLine(machine, x1, y1, x2, y1, color);
  drawn += DrawLine(machine, x2, y1, x2, y2, color);
  drawn += DrawLine(machine, x2, y2, x1, y2, color);
  drawn += DrawLine(machine, x1, y2, x1, y1, color);
  NoteDrawing(drawn);
}

void Circle(int x, int y, int radius) {
  x = Coordinate(x);
  y = Coordinate(y);
  radius = std::abs(Coordinate(radius));
  MachineState& machine = Machine();
  const int color = Graph().color;
  // The midpoint circle: one octant computed, mirrored into the other seven.
  int dx = radius;
  int dy = 0;
  int error = 1 - radius;
  int drawn = 0;
  while (dx >= dy) {
    const std::array<std::array<int, 2>, 8> points = {{{x + dx, y + dy},
                                                       {x - dx, y + dy},
                                                       {x + dx, y - dy},
                                                       {x - dx, y - dy},
                                                       {x + dy, y + dx},
                                                       {x - dy, y + dx},
                                                       {x + dy, y - dx},
                                                       {x - dy, y - dx}}};
    for (const auto& point : points) PlotClipped(machine, point[0], point[1], color);
    drawn += 8;
    ++dy;
    if (error < 0) {
      error += 2 * dy + 1;
    } else {
      --dx;
      error += 2 * (dy - dx) + 1;
    }
  }
  NoteDrawing(drawn);
}

}  // namespace bivak
