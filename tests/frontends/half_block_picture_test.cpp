// Half-block pictures as a terminal's cells show them: no hairline along the cells' edges in
// any colours or none, a dark blue that stays blue in 256 colours, and the right polarity and
// every caption lit on a terminal without colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/dos_colors.h"
#include "platform/frontends/terminal/terminal_parts.h"
#include "tests/frontends/cell_terminal_model.h"

namespace bivak::test {
namespace {

constexpr std::uint32_t kWhite = 0xffffff, kBlack = 0x000000;

MachineState GraphicsMachine() {
  MachineState machine;
  SetVgaPowerOnColors(machine);
  machine.graphics_mode = true;
  machine.framebuffer.fill(0);
  return machine;
}

void Fill(MachineState& machine, int x0, int y0, int x1, int y1, int (*index)(int x, int y)) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      machine.framebuffer[std::size_t(y) * kScreenWidth + x] =
          static_cast<std::uint8_t>(index(x, y));
}

// A picture of every kind of area: flat colours, a hatch, thin strokes, a soft edge.
MachineState MixedPicture() {
  MachineState machine = GraphicsMachine();
  Fill(machine, 0, 0, 322, 465, [](int x, int y) { return (x + y) % 8 == 0 ? 15 : 1; });
  Fill(machine, 60, 80, 260, 400, [](int x, int y) { return (x / 3 + y / 5) % 7 == 0 ? 6 : 4; });
  Fill(machine, 350, 30, 620, 460, [](int x, int y) { return y % 40 < 2 || x % 50 == 0 ? 14 : 0; });
  Fill(machine, 400, 200, 560, 300, [](int, int) { return 13; });
  return machine;
}

// Wherever a font's block glyph leaves the top pixel row of its cell to the background, that
// row shows what the cell's upper half shows: no line along the edges of the cells.
TEST(HalfBlockPicture, NoHairlineAlongTheCellsInAnyColours) {
  const MachineState machine = MixedPicture();
  const struct {
    const char* name;
    TerminalColorDepth depth;
    bool light;
  } cases[] = {
      {"24-bit", TerminalColorDepth::kTrueColor, false},
      {"256", TerminalColorDepth::k256, false},
      {"16", TerminalColorDepth::k16, false},
      {"none, dark", TerminalColorDepth::kMonochrome, false},
      {"none, light", TerminalColorDepth::kMonochrome, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CellTerminalModel terminal(100, 40, c.light ? kBlack : kWhite, c.light ? kWhite : kBlack);
    terminal.Show(TerminalPicture(c.depth, c.light).Update(machine, 100, 40));
    int lines = 0;
    for (int row = 0; row < terminal.rows(); ++row)
      for (int column = 0; column < terminal.columns(); ++column)
        if (terminal.PixelRow(column, row, 0) != terminal.HalfColour(column, row, false) &&
            lines++ < 3)
          ADD_FAILURE() << "a hairline at the top of cell (" << column << ", " << row << ")";
    EXPECT_EQ(lines, 0);
  }
}

struct Hsv {
  double hue, saturation;
};

Hsv HueOf(double red, double green, double blue) {
  const double high = std::max({red, green, blue}), low = std::min({red, green, blue});
  if (high <= low) return {0, 0};
  double hue = 0;
  if (high == red)
    hue = 60 * (green - blue) / (high - low);
  else if (high == green)
    hue = 60 * (blue - red) / (high - low) + 120;
  else
    hue = 60 * (red - green) / (high - low) + 240;
  return {hue < 0 ? hue + 360 : hue, (high - low) / high};
}

// The teaser's night panel, 20,28,61 hatched in 40,57,93, has no near colour among xterm's 256
// (their nearest are greys): the panel's cells keep its blue on the whole; a colour whose
// nearest keeps its hue stays flat in it, and the text's colours stay the nearest ones.
TEST(HalfBlockPicture, A256ColourTerminalKeepsTheNightPanelsBlue) {
  MachineState machine = GraphicsMachine();
  machine.dac[machine.palette_registers[1]] = {5, 7, 15};
  machine.dac[machine.palette_registers[15]] = {10, 14, 23};
  Fill(machine, 0, 0, 322, 465, [](int x, int y) { return (x + y) % 8 < 2 ? 15 : 1; });
  double source[3] = {0, 0, 0};
  for (int y = 0; y < 465; ++y)
    for (int x = 0; x < 322; ++x) {
      const DacColor dac =
          machine.dac
              [machine.palette_registers[machine.framebuffer[std::size_t(y) * kScreenWidth + x]]];
      const Rgb8 rgb = DacToRgb8(dac);
      source[0] += rgb.red;
      source[1] += rgb.green;
      source[2] += rgb.blue;
    }
  const Hsv wanted = HueOf(source[0], source[1], source[2]);

  CellTerminalModel terminal(100, 40, kWhite, kBlack);
  terminal.Show(TerminalPicture(TerminalColorDepth::k256).Update(machine, 100, 40));
  // 100 x 75 terminal pixels from row 1: the panel is columns 0..49 and half rows 0..72; its
  // inside, away from its edges.
  double shown[3] = {0, 0, 0};
  for (int row = 2; row < 35; ++row)
    for (int column = 2; column < 46; ++column)
      for (const bool lower : {false, true}) {
        const std::uint32_t rgb = terminal.HalfColour(column, row, lower);
        shown[0] += rgb >> 16 & 255;
        shown[1] += rgb >> 8 & 255;
        shown[2] += rgb & 255;
      }
  const Hsv got = HueOf(shown[0], shown[1], shown[2]);
  EXPECT_NEAR(got.hue, wanted.hue, 4.0);
  EXPECT_GT(got.saturation, 0.8 * wanted.saturation) << "greyed";

  // A tan whose nearest keeps its hue stays flat in that nearest: the teaser's coat, 170,121,65,
  // in 175,135,95.
  machine.dac[machine.palette_registers[9]] = {42, 30, 16};
  Fill(machine, 0, 0, 322, 465, [](int, int) { return 9; });
  CellTerminalModel coat(100, 40, kWhite, kBlack);
  coat.Show(TerminalPicture(TerminalColorDepth::k256).Update(machine, 100, 40));
  for (int row = 2; row < 35; ++row)
    for (int column = 2; column < 46; ++column)
      for (const bool lower : {false, true})
        ASSERT_EQ(coat.HalfColour(column, row, lower), 0xaf875fu) << column << ", " << row;

  // The text keeps the nearest colour: light grey is the grey ramp's 248.
  TerminalTextScreen text(TerminalColorDepth::k256, false);
  machine.graphics_mode = false;
  machine.text[0] = {'A', 0x07};
  bool cursor = false;
  EXPECT_NE(text.Update(machine, true, 80, 25, cursor).find("\x1b[38;5;248mA"), std::string::npos);
}

// Without colours, a picture's lit pixels are the terminal's foreground on a dark terminal and
// its background on a light one, so a picture never shows as its negative; and captions of
// every colour on the pictures' black are lit, red and blue as much as yellow (dithered, so
// the pictures keep their tones).
TEST(HalfBlockPicture, MonochromeKeepsThePicturesPolarityAndEveryCaption) {
  // Of the 100 x 40 cells, the halves that show white among those in columns [left, right)
  // and rows [top, bottom).
  auto white_halves = [](const std::string& out, bool light, int left, int top, int right,
                         int bottom) {
    CellTerminalModel terminal(100, 40, light ? kBlack : kWhite, light ? kWhite : kBlack);
    terminal.Show(out);
    int white = 0;
    for (int row = top; row < bottom; ++row)
      for (int column = left; column < right; ++column)
        for (const bool lower : {false, true})
          white += terminal.HalfColour(column, row, lower) == kWhite ? 1 : 0;
    return white;
  };
  MachineState machine = GraphicsMachine();
  // A white square on black: 20 x 20 terminal cells of 100 x 40.
  Fill(machine, 0, 0, 240, 240, [](int, int) { return 15; });
  for (const bool light : {false, true}) {
    SCOPED_TRACE(light ? "light" : "dark");
    const std::string out =
        TerminalPicture(TerminalColorDepth::kMonochrome, light).Update(machine, 100, 40);
    // The picture is rows 1..38 from column 0: the square (columns 0..36, rows 1..18) white,
    // the black beside and under it not.
    EXPECT_GE(white_halves(out, light, 0, 1, 36, 19), 36 * 18 * 2 * 9 / 10);
    EXPECT_EQ(white_halves(out, light, 38, 1, 100, 39), 0);
    EXPECT_EQ(white_halves(out, light, 0, 20, 100, 39), 0);
  }

  for (const DosColor colour : {kBlue, kRed, kMagenta, kDarkGrey, kBrown, kYellow}) {
    machine.framebuffer.fill(0);
    for (int y = 0; y < 240; ++y)
      for (int x = 0; x < 240; ++x) machine.framebuffer[y * kScreenWidth + x] = colour;
    const std::string out =
        TerminalPicture(TerminalColorDepth::kMonochrome).Update(machine, 100, 40);
    // The square is about 1400 terminal pixels: nearly half of them lit, or more.
    EXPECT_GE(white_halves(out, false, 0, 0, 100, 40), 600) << static_cast<int>(colour);
  }
}

}  // namespace
}  // namespace bivak::test
