// A strict model of a sixel terminal's screen, for the encoder's tests.
#include "tests/frontends/sixel_terminal_model.h"

#include <algorithm>
#include <array>
#include <string>

#include "tests/frontends/control_sequence.h"

namespace bivak::test {
namespace {

// A number at `at`, moving past it; 0 when there is none.
int Number(std::string_view text, std::size_t& at) {
  int value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9')
    value = value * 10 + (text[at++] - '0');
  return value;
}

}  // namespace

// The members are declared in the order that lets pixels_ take its size from width_ and height_;
// it starts at 0, the same black a clear leaves.
SixelTerminalModel::SixelTerminalModel(int columns, int rows, int cell_width, int cell_height,
                                       int max_width, int max_height, int registers)
    : cell_width_(cell_width),
      cell_height_(cell_height),
      width_(columns * cell_width),
      height_(rows * cell_height),
      max_width_(max_width),
      max_height_(max_height),
      registers_(registers),
      pixels_(std::size_t(width_) * height_, 0) {}

// The cursor and the pixels carry over from call to call, but an unfinished sequence does not: its
// bytes and what follows are lost, so each call needs whole sequences.
void SixelTerminalModel::Show(std::string_view stream) {
  std::size_t at = 0;
  while (at < stream.size()) {
    if (stream.substr(at, 2) == "\x1b[") {
      ControlSequence sequence{};
      if (!ReadControlSequence(stream, at, sequence)) return;
      const std::string_view parameters = sequence.parameters;
      if (sequence.final_byte == 'H') {
        std::size_t p = 0;
        const int row = Number(parameters, p);
        if (p < parameters.size()) ++p;
        const int column = Number(parameters, p);
        // Rows and columns count from 1 in the stream and from 0 here: "13;29" gives row 12,
        // column 28. A missing number reads as 0 and means the first.
        cursor_row_ = std::max(1, row) - 1;
        cursor_column_ = std::max(1, column) - 1;
      } else if (sequence.final_byte == 'J') {
        std::fill(pixels_.begin(), pixels_.end(), 0);
      }
      at = sequence.end;
    } else if (stream.substr(at, 3) == "\x1bPq") {
      const std::size_t end = stream.find("\x1b\\", at);
      if (end == std::string_view::npos) return;
      ShowSixel(stream.substr(at + 3, end - at - 3));
      at = end + 2;
    } else {
      ++at;
    }
  }
}

// Paints straight into pixels_ and keeps a copy to go back to, because the size reached is known
// only once the whole body has been read.
void SixelTerminalModel::ShowSixel(std::string_view body) {
  const std::vector<std::uint32_t> before = pixels_;
  bool refused = false;
  const int left = cursor_column_ * cell_width_, top = cursor_row_ * cell_height_;
  // Each picture starts with all registers black, so it must define the colours it selects.
  std::array<std::uint32_t, 256> registers{};
  std::uint32_t colour = 0;
  int x = 0, band = 0, raster_width = 0, raster_height = 0, reached = 0;
  // Kept apart from the colours, since a pixel painted black must not be blanked later.
  std::vector<bool> painted(pixels_.size(), false);
  auto paint = [&](int bits, int count) {
    for (int i = 0; i < count; ++i, ++x)
      for (int k = 0; k < 6; ++k) {
        const int px = left + x, py = top + band * 6 + k;
        if (!(bits & (1 << k)) || px >= width_ || py >= height_) continue;
        pixels_[std::size_t(py) * width_ + px] = colour;
        painted[std::size_t(py) * width_ + px] = true;
      }
    // A '$' takes x back to 0 for the next colour, so the width is the furthest any pass got.
    reached = std::max(reached, x);
  };
  std::size_t at = 0;
  while (at < body.size()) {
    const char c = body[at];
    if (c == '"') {
      ++at;
      std::array<int, 4> values{};
      for (int i = 0; i < 4; ++i) {
        values[i] = Number(body, at);
        if (at < body.size() && body[at] == ';') ++at;
      }
      raster_width = values[2];
      raster_height = values[3];
    } else if (c == '#') {
      ++at;
      const int number = Number(body, at);
      if (number >= registers_) refused = true;
      if (at < body.size() && body[at] == ';') {
        std::array<int, 4> values{};
        for (int i = 0; i < 4; ++i) {
          ++at;
          values[i] = Number(body, at);
        }
        // Percent to 0..255, rounded down: 50 becomes 127. The top byte stays 0, so no painted
        // colour equals kBlanked.
        auto level = [](int percent) { return std::uint32_t(percent * 255 / 100); };
        registers[number & 255] = level(values[1]) << 16 | level(values[2]) << 8 | level(values[3]);
      }
      colour = registers[number & 255];
    } else if (c == '!') {
      ++at;
      const int count = Number(body, at);
      if (at < body.size()) paint(body[at++] - '?', count);
    } else if (c == '$') {
      x = 0;
      ++at;
    } else if (c == '-') {
      x = 0;
      ++band;
      ++at;
    } else if (c >= '?' && c <= '~') {
      paint(c - '?', 1);
      ++at;
    } else {
      ++at;
    }
  }
  // What such a terminal blanks: the rest of each cell the picture covers, and the rows of the
  // last sixel below the picture.
  const int width = std::max(raster_width, reached);
  // Sixels come in sixes: 7 rows need two bands, so the height here is 12.
  const int height = std::max(raster_height, (band + 1) * 6);
  widest_ = std::max(widest_, width);
  // The height limit counts only the first row of the last band, so padding below the picture does
  // not refuse it: 1000 rows end in band 166, and 166 * 6 + 1 = 997 fits in 1000.
  if (refused || (max_width_ > 0 && width > max_width_) ||
      (max_height_ > 0 && std::max(raster_height, band * 6 + 1) > max_height_)) {
    pixels_ = before;
    ++dropped_;
    return;
  }
  ++shown_;
  // Rounded up to whole cells: a width of 97 in cells of 10 covers 100 pixels.
  const int right = std::min(width_, left + (width + cell_width_ - 1) / cell_width_ * cell_width_);
  const int bottom =
      std::min(height_, top + (height + cell_height_ - 1) / cell_height_ * cell_height_);
  for (int y = top; y < bottom; ++y)
    for (int px = left; px < right; ++px)
      if (!painted[std::size_t(y) * width_ + px]) pixels_[std::size_t(y) * width_ + px] = kBlanked;
}

}  // namespace bivak::test
