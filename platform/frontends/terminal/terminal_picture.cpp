// The graphics screen of the terminal front-end as half blocks: each character cell shows two
// terminal pixels, its upper half in the background colour and its lower half in the
// foreground (a lower half block), or one colour as a space. Only the cells that changed since
// the last picture are written.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/base/dos_colors.h"
#include "platform/frontends/terminal/terminal_parts.h"

namespace bivak {
namespace {

// Where the picture lies: `width` x `height` terminal pixels, in `cell_rows` rows of cells
// from the cell (`left`, `top`), counted from 0.
struct HalfBlockLayout {
  int width, height, cell_rows, left, top;
};

HalfBlockLayout LayOut(int columns, int rows) {
  // Half blocks make pixels about square; keep the picture at 4:3.
  const int width = std::max(1, std::min(columns, rows * 2 * 4 / 3));
  const int height = std::max(1, std::min(rows * 2, (width * 3 + 2) / 4));
  const int cell_rows = (height + 1) / 2;
  return {width, height, cell_rows, (columns - width) / 2, (rows - cell_rows) / 2};
}

// How many of the screen's pixels of each colour index a terminal pixel covers.
using IndexCounts = std::array<std::uint32_t, 16>;

std::vector<IndexCounts> CountIndices(const MachineState& machine, const HalfBlockLayout& layout) {
  std::vector<IndexCounts> counts(static_cast<std::size_t>(layout.width) * layout.height);
  std::vector<int> column_of(kScreenWidth);
  for (int x = 0; x < kScreenWidth; ++x) column_of[x] = x * layout.width / kScreenWidth;
  for (int y = 0; y < kScreenHeight; ++y) {
    IndexCounts* row =
        &counts[static_cast<std::size_t>(y * layout.height / kScreenHeight) * layout.width];
    const std::uint8_t* pixels = &machine.framebuffer[static_cast<std::size_t>(y) * kScreenWidth];
    for (int x = 0; x < kScreenWidth; ++x) ++row[column_of[x]][pixels[x] & 15];
  }
  return counts;
}

std::uint32_t PackRgb(Rgb8 c) {
  return std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
}

// The nearest colour of xterm's 256: the 6 x 6 x 6 cube or the grey ramp.
int Nearest256(std::uint32_t rgb) {
  const int channel[3] = {int(rgb >> 16) & 255, int(rgb >> 8) & 255, int(rgb) & 255};
  constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
  auto nearest_level = [&](int value) {
    int best = 0;
    for (int i = 1; i < 6; ++i)
      if (std::abs(kLevels[i] - value) < std::abs(kLevels[best] - value)) best = i;
    return best;
  };
  const int r = nearest_level(channel[0]), g = nearest_level(channel[1]),
            b = nearest_level(channel[2]);
  auto distance = [&](int cr, int cg, int cb) {
    return (cr - channel[0]) * (cr - channel[0]) + (cg - channel[1]) * (cg - channel[1]) +
           (cb - channel[2]) * (cb - channel[2]);
  };
  const int cube_distance = distance(kLevels[r], kLevels[g], kLevels[b]);
  const int average = (channel[0] + channel[1] + channel[2]) / 3;
  const int grey_step = std::clamp((average - 8 + 5) / 10, 0, 23);
  const int grey = 8 + 10 * grey_step;
  if (distance(grey, grey, grey) < cube_distance) return 232 + grey_step;
  return 16 + 36 * r + 6 * g + b;
}

// What xterm shows for one of its 256 colours from 16 on: the cube or the grey ramp.
Rgb8 Xterm256Rgb(int code) {
  constexpr std::uint8_t kLevels[6] = {0, 95, 135, 175, 215, 255};
  if (code >= 232) {
    const auto grey = static_cast<std::uint8_t>(8 + 10 * (code - 232));
    return {grey, grey, grey};
  }
  const int cube = code - 16;
  return {kLevels[cube / 36], kLevels[cube / 6 % 6], kLevels[cube % 6]};
}

// The nearest of the 16 text colours, as an ANSI number.
int Nearest16(std::uint32_t rgb) {
  int best = 0;
  long best_distance = -1;
  for (const DosColorEntry& c : kDosColors) {
    const long dr = c.red - int(rgb >> 16 & 255), dg = c.green - int(rgb >> 8 & 255),
               db = c.blue - int(rgb & 255);
    const long d = dr * dr + dg * dg + db * db;
    if (best_distance < 0 || d < best_distance) {
      best_distance = d;
      best = c.ansi;
    }
  }
  return best;
}

// Whether a terminal pixel at (`x`, `y`) shows lit on a terminal without colours: by the
// brightness of its strongest channel against a 2 x 2 ordered dither, so a picture keeps its
// tones and a caption of any colour, a dark red or blue as much as yellow, stays legible on the
// pictures' black (three of four pixels lit for the dark DOS colours, all for the light ones).
bool Lit(std::uint32_t rgb, int x, int y) {
  constexpr int kThresholds[2][2] = {{32, 128}, {176, 80}};
  const int value = std::max({int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255)});
  return value > kThresholds[y & 1][x & 1];
}

// The nearest of xterm's 256 is taken as it is for a colour within this squared distance of it
// (about 12 levels a channel): the DOS colours all are.
constexpr int kNear256 = 3 * 12 * 12;

struct HueAndSaturation {
  double hue, saturation;  // degrees; 0 (grey) to 1
};

HueAndSaturation HueOf(int red, int green, int blue) {
  const int high = std::max({red, green, blue}), low = std::min({red, green, blue});
  if (high == low) return {0, 0};
  const double span = high - low;
  double hue = high == red     ? 60 * (green - blue) / span
               : high == green ? 60 * (blue - red) / span + 120
                               : 60 * (red - green) / span + 240;
  if (hue < 0) hue += 360;
  return {hue, span / high};
}

// Whether `shown` looks like `wanted` to the eye: near, or of about its hue and saturation
// (a tan for a tan, not a grey for a dark blue nor a teal for a navy).
bool KeepsHue(Rgb8 wanted, Rgb8 shown) {
  const int dr = shown.red - wanted.red, dg = shown.green - wanted.green,
            db = shown.blue - wanted.blue;
  if (dr * dr + dg * dg + db * db <= kNear256) return true;
  const HueAndSaturation a = HueOf(wanted.red, wanted.green, wanted.blue);
  const HueAndSaturation b = HueOf(shown.red, shown.green, shown.blue);
  if (a.saturation < 0.15) return b.saturation < 0.15;  // a grey for a grey
  const double turn = std::abs(a.hue - b.hue);
  return std::min(turn, 360 - turn) <= 15 && b.saturation >= 0.6 * a.saturation;
}

// An 8 x 8 ordered-dither matrix: thresholds 0..63 spread evenly over every tile.
constexpr int kBayer8[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
};

// A picture's colour at the terminal pixel (`x`, `y`) in xterm's 256: the nearest where that
// keeps its hue, else dithered over the 6 x 6 x 6 cube, each channel between the two cube
// levels around it by one threshold shared by the three channels, so that the mean of an area
// keeps the colour's hue (a dark blue the cube's and the grey ramp's nearest would turn grey)
// and a small change of the picture changes only its own pixels.
int Dithered256(std::uint32_t rgb, int x, int y) {
  const int nearest = Nearest256(rgb);
  const int channel[3] = {int(rgb >> 16) & 255, int(rgb >> 8) & 255, int(rgb) & 255};
  const Rgb8 wanted{static_cast<std::uint8_t>(channel[0]), static_cast<std::uint8_t>(channel[1]),
                    static_cast<std::uint8_t>(channel[2])};
  if (KeepsHue(wanted, Xterm256Rgb(nearest))) return nearest;
  constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
  const int threshold = kBayer8[y & 7][x & 7];
  int cube[3];
  for (int i = 0; i < 3; ++i) {
    int low = 0;
    while (low < 4 && kLevels[low + 1] <= channel[i]) ++low;
    const int span = kLevels[low + 1] - kLevels[low];
    // The share of the upper level against the threshold's, (threshold + 1/2) / 64.
    const bool upper = (channel[i] - kLevels[low]) * 128 > (2 * threshold + 1) * span;
    cube[i] = std::min(5, low + (upper ? 1 : 0));
  }
  return 16 + 36 * cube[0] + 6 * cube[1] + cube[2];
}

// The screen's 16 colours as the terminal's colour codes are made of them.
struct PaletteLooks {
  std::array<std::uint32_t, 16> rgb;
  std::array<double, 16> linear_red, linear_green, linear_blue;
  std::array<int, 16> ansi;  // the nearest of the terminal's 16 colours
};

PaletteLooks LooksOf(const MachineState& machine) {
  PaletteLooks looks{};
  for (int i = 0; i < 16; ++i) {
    const Rgb8 c = DacToRgb8(machine.dac[machine.palette_registers[i]]);
    looks.rgb[i] = PackRgb(c);
    looks.linear_red[i] = c.red * c.red;
    looks.linear_green[i] = c.green * c.green;
    looks.linear_blue[i] = c.blue * c.blue;
    looks.ansi[i] = Nearest16(looks.rgb[i]);
  }
  return looks;
}

// The mean of the covered pixels in linear light, so that thin strokes stay visible when the
// picture shrinks.
std::uint32_t MeanRgb(const IndexCounts& counts, const PaletteLooks& looks) {
  double red = 0, green = 0, blue = 0, total = 0;
  for (int i = 0; i < 16; ++i) {
    red += counts[i] * looks.linear_red[i];
    green += counts[i] * looks.linear_green[i];
    blue += counts[i] * looks.linear_blue[i];
    total += counts[i];
  }
  if (total == 0) return 0;
  auto level = [&](double sum) {
    return static_cast<std::uint32_t>(std::lround(std::sqrt(sum / total)));
  };
  return level(red) << 16 | level(green) << 8 | level(blue);
}

// The terminal colour that most of the covered pixels have: the screen is in 16 colours, and a
// mean of two of them is seldom near a third. The background (colour index 0) gives way to the
// most common other colour when that covers a tenth of the pixels: a stroke of a caption one
// pixel wide then stays, as on the screen, in its own colour.
int MostCommonAnsi(const IndexCounts& counts, const PaletteLooks& looks) {
  std::array<std::uint32_t, 16> per_ansi{};
  std::uint32_t total = 0;
  for (int i = 0; i < 16; ++i) {
    per_ansi[looks.ansi[i]] += counts[i];
    total += counts[i];
  }
  const int background = looks.ansi[0];
  int most = background, other = -1;
  for (int ansi = 0; ansi < 16; ++ansi) {
    if (per_ansi[ansi] > per_ansi[most]) most = ansi;
    if (ansi != background && (other < 0 || per_ansi[ansi] > per_ansi[other])) other = ansi;
  }
  if (most == background && other >= 0 && per_ansi[other] > 0 && per_ansi[other] * 10 >= total)
    return other;
  return most;
}

// The colour code of a terminal pixel at `depth`: RGB, an xterm colour, an ANSI colour, or
// lit (1) and dark (0).
std::uint32_t ColourCode(const IndexCounts& counts, const PaletteLooks& looks,
                         TerminalColorDepth depth, int x, int y) {
  switch (depth) {
    case TerminalColorDepth::kTrueColor:
      return MeanRgb(counts, looks);
    case TerminalColorDepth::k256:
      return static_cast<std::uint32_t>(Dithered256(MeanRgb(counts, looks), x, y));
    case TerminalColorDepth::k16:
      return static_cast<std::uint32_t>(MostCommonAnsi(counts, looks));
    case TerminalColorDepth::kMonochrome:
      break;
  }
  return Lit(MeanRgb(counts, looks), x, y) ? 1 : 0;
}

}  // namespace

std::string TerminalColourSequence(TerminalColorDepth depth, bool foreground, std::uint32_t code) {
  char buffer[32];
  switch (depth) {
    case TerminalColorDepth::kTrueColor:
      std::snprintf(buffer, sizeof buffer, "\x1b[%d;2;%u;%u;%um", foreground ? 38 : 48,
                    code >> 16 & 255, code >> 8 & 255, code & 255);
      break;
    case TerminalColorDepth::k256:
      std::snprintf(buffer, sizeof buffer, "\x1b[%d;5;%um", foreground ? 38 : 48, code);
      break;
    case TerminalColorDepth::k16:
      std::snprintf(buffer, sizeof buffer, "\x1b[%um",
                    (foreground ? 30 : 40) + (code & 7) + (code >= 8 ? 60 : 0));
      break;
    case TerminalColorDepth::kMonochrome:
      return "";
  }
  return buffer;
}

std::uint32_t TerminalColourCode(Rgb8 colour, TerminalColorDepth depth) {
  const std::uint32_t rgb = PackRgb(colour);
  switch (depth) {
    case TerminalColorDepth::kTrueColor:
      return rgb;
    case TerminalColorDepth::k256:
      return static_cast<std::uint32_t>(Nearest256(rgb));
    case TerminalColorDepth::k16:
      return static_cast<std::uint32_t>(Nearest16(rgb));
    case TerminalColorDepth::kMonochrome:
      break;
  }
  return 0;
}

std::string BorderBackground(const MachineState& machine, TerminalColorDepth depth) {
  return TerminalColourSequence(depth, false, TerminalColourCode(DacToRgb8(machine.dac[0]), depth));
}

std::string BorderClearSequence(const MachineState& machine, TerminalColorDepth depth) {
  return "\x1b[0m" + BorderBackground(machine, depth) + "\x1b[2J";
}

void TerminalPicture::AppendColour(std::string& out, bool foreground, std::uint32_t code) {
  std::uint32_t& current = foreground ? current_foreground_ : current_background_;
  if (current == code) return;
  current = code;
  out += TerminalColourSequence(depth_, foreground, code);
}

// A cell is a space where its halves agree, else a lower half block: a font's block glyph
// seldom fills its cell to the pixel, and the edge it leaves (a hairline of the background, or
// of both colours blended) then lies only between the cell's own two halves, never along the
// cell's top or through a flat area.
void TerminalPicture::AppendCell(std::string& out, std::uint32_t top, std::uint32_t bottom) {
  if (depth_ == TerminalColorDepth::kMonochrome) {
    // The terminal's foreground is the ink: light on a dark terminal, dark on a light one;
    // reversed, a space is all ink and the upper half of a lower half block is.
    const bool upper = (top != 0) != light_background_, lower = (bottom != 0) != light_background_;
    const int reverse = upper ? 1 : 0;
    if (current_reverse_ != reverse) {
      out += reverse ? "\x1b[7m" : "\x1b[0m";
      current_reverse_ = reverse;
    }
    out += upper == lower ? " " : "\u2584";
  } else if (top == bottom) {
    AppendColour(out, false, top);
    out += ' ';
  } else {
    AppendColour(out, false, top);
    AppendColour(out, true, bottom);
    out += "\u2584";
  }
}

std::string TerminalPicture::Update(const MachineState& machine, int columns, int rows) {
  std::string out;
  if (columns < 1 || rows < 1) return out;
  const HalfBlockLayout layout = LayOut(columns, rows);
  const std::uint32_t border = TerminalColourCode(DacToRgb8(machine.dac[0]), depth_);
  current_foreground_ = current_background_ = kNoColour;
  current_reverse_ = -1;
  if (columns != columns_ || rows != rows_ || cells_.empty() || border != border_) {
    // Everything outside the picture is the screen's border, in the picture's own colours.
    columns_ = columns;
    rows_ = rows;
    border_ = border;
    cells_.assign(static_cast<std::size_t>(layout.width) * layout.cell_rows, ~std::uint64_t{0});
    out += BorderClearSequence(machine, depth_);
    current_background_ = border;
  }

  const std::vector<IndexCounts> counts = CountIndices(machine, layout);
  const PaletteLooks looks = LooksOf(machine);
  auto code_at = [&](int x, int y) {
    if (y >= layout.height) return border;
    return ColourCode(counts[static_cast<std::size_t>(y) * layout.width + x], looks, depth_, x, y);
  };
  int next_row = -1, next_column = -1;  // where the terminal's cursor stands
  for (int row = 0; row < layout.cell_rows; ++row) {
    for (int column = 0; column < layout.width; ++column) {
      const std::uint32_t top = code_at(column, 2 * row);
      const std::uint32_t bottom = code_at(column, 2 * row + 1);
      const std::uint64_t cell = std::uint64_t{top} << 32 | bottom;
      std::uint64_t& known = cells_[static_cast<std::size_t>(row) * layout.width + column];
      if (known == cell) continue;
      known = cell;
      if (row != next_row || column != next_column)
        out += "\x1b[" + std::to_string(layout.top + row + 1) + ";" +
               std::to_string(layout.left + column + 1) + "H";
      AppendCell(out, top, bottom);
      next_row = row;
      next_column = column + 1;
    }
  }
  if (!out.empty()) out += "\x1b[0m";
  return out;
}

}  // namespace bivak
