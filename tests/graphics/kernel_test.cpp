// The graphics kernel's start and end, its primitives with their clipping, the fill patterns
// and the VGA colour services.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <utility>

#include "platform/graphics/graph.h"
#include "platform/graphics/graph_batch.h"
#include "platform/graphics/vga_bios.h"
#include "platform/machine/frontend.h"
#include "tests/graphics/graphics_fixture.h"

namespace bivak::test {
namespace {

using Points = std::set<std::pair<int, int>>;

// Checks the graphics kernel by drawing and then reading the machine's framebuffer, DAC and
// palette registers directly. KernelTest installs the driver and fonts and starts graphics before
// each test, while InitGraphFailureTest leaves starting to the test so that it can spoil the
// conditions first. Shape tests gather the whole screen through LitPixels, which scans for nonzero
// pixels and returns their coordinates as a set, so two drawings can be compared regardless of the
// order in which they were plotted. Because the scan covers the whole screen, tests that draw
// repeatedly clear it between cases and draw in a nonzero colour.
Points LitPixels() {
  Points lit;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (Machine().framebuffer[static_cast<std::size_t>(y) * kScreenWidth + x] != 0) {
        lit.insert({x, y});
      }
    }
  }
  return lit;
}

class KernelTest : public GraphicsTest {
 protected:
  // The files must be in place before graphics starts, since the driver is read from the current
  // directory. A failed ASSERT here makes GoogleTest skip the test body, so the tests can rely on
  // graphics being on.
  void SetUp() override {
    GraphicsTest::SetUp();
    InstallDataFiles();
    ASSERT_EQ(StartGraphics(), 0);
  }
};

TEST_F(KernelTest, InitGraphStartsBlackWithThePowerOnPaletteRegisters) {
  EXPECT_TRUE(Machine().graphics_mode);
  EXPECT_EQ(CountPixels(0), kScreenWidth * kScreenHeight);
  // A register holds the number of a DAC entry, not a colour: colour 6 goes through register 6 to
  // DAC 20, and colours 8 to 15 go to DAC 56 to 63.
  const std::uint8_t expected[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(GetPaletteRegister(static_cast<std::uint8_t>(i)), expected[i]) << i;
  }
  // DAC 20 is the EGA brown, 62 yellow.
  EXPECT_EQ(Machine().dac[20].red, 42);
  EXPECT_EQ(Machine().dac[20].green, 21);
  EXPECT_EQ(Machine().dac[20].blue, 0);
  EXPECT_EQ(Machine().dac[62].blue, 21);
}

TEST_F(KernelTest, InitGraphAgainResetsScreenAndColours) {
  SetFillStyle(kSolidFill, 9);
  Bar(0, 0, 10, 10);
  SetDacRegister(1, 63, 63, 63);
  // Starts graphics a second time without CloseGraph in between. The bar must be gone and DAC 1
  // must be back from 63, 63, 63 to its blue of 0, 0, 42.
  ASSERT_EQ(StartGraphics(), 0);
  EXPECT_EQ(CountPixels(0), kScreenWidth * kScreenHeight);
  EXPECT_EQ(Machine().dac[1].red, 0);
  EXPECT_EQ(Machine().dac[1].blue, 42);
}

struct LineCase {
  int x1, y1, x2, y2;
  int pixels;  // lit pixels expected on the screen
};

// Both ends count, so an unclipped line lights the larger of its two extents plus one: from
// 100,100 to 190,107 that is 90 + 1 = 91. Clipping takes away only the part outside: from x -10 to
// 10, columns 0 to 10 remain, which makes 11.
TEST_F(KernelTest, LinesIncludeBothEndsAndAreClippedAtTheEdges) {
  const LineCase cases[] = {
      {10, 10, 10, 10, 1},       // a point
      {10, 20, 30, 20, 21},      // horizontal
      {30, 40, 10, 40, 21},      // right to left
      {50, 10, 50, 60, 51},      // vertical
      {0, 0, 20, 20, 21},        // diagonal
      {100, 100, 103, 130, 31},  // steep
      {100, 100, 190, 107, 91},  // shallow
      {-10, 5, 10, 5, 11},       // starts off the left edge
      {630, 470, 650, 470, 10},  // ends off the right edge
      {5, -100, 5, 600, 480},    // crosses the screen top to bottom
      {-50, -50, -1, -1, 0},     // wholly off the screen
      {-20, 10, 659, 10, 640},   // clipped at both sides
      {639, 479, 639, 479, 1},   // the last pixel
  };
  for (const LineCase& c : cases) {
    ClearViewPort();
    SetColor(14);
    Line(c.x1, c.y1, c.x2, c.y2);
    const Points lit = LitPixels();
    EXPECT_EQ(static_cast<int>(lit.size()), c.pixels)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    // An end is tested only if it lies on the screen, because Pixel indexes the framebuffer
    // without a range check.
    for (const auto& end : {std::pair{c.x1, c.y1}, std::pair{c.x2, c.y2}}) {
      if (end.first >= 0 && end.first < kScreenWidth && end.second >= 0 &&
          end.second < kScreenHeight) {
        EXPECT_EQ(Pixel(end.first, end.second), 14) << end.first << "," << end.second;
      }
    }
  }
}

// A line on the screen and the same line moved across an edge take their points the same way:
// the one across the edge shows exactly the other's points that stay on the screen.
TEST_F(KernelTest, ALineAcrossAnEdgeShowsThePointsOfTheSameLineOnTheScreen) {
  // The fixed seed gives the same engine output on every run, so a failure can be repeated.
  // Offsets of at most 60 around 320,240 keep the unshifted line wholly on the screen, which makes
  // it a complete reference.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> offset(-60, 60);
  for (int i = 0; i < 200; ++i) {
    const int dx = offset(random);
    const int dy = offset(random);
    const int x1 = 320;
    const int y1 = 240;
    SetColor(14);
    ClearViewPort();
    Line(x1, y1, x1 + dx, y1 + dy);
    const Points whole = LitPixels();
    // Moved so that the line's middle lies on the left or the top edge.
    const int shift_x = i % 2 == 0 ? x1 + dx / 2 : 0;
    // Even rounds move the line left and odd rounds move it up. With dx 40 in an even round,
    // shift_x is 340 and the line runs from x -20 to 20, crossing the edge at its middle.
    const int shift_y = i % 2 == 0 ? 0 : y1 + dy / 2;
    ClearViewPort();
    Line(x1 - shift_x, y1 - shift_y, x1 + dx - shift_x, y1 + dy - shift_y);
    Points expected;
    for (const auto& [x, y] : whole) {
      // Only the lower bounds need a test: the shifted axis ends near 0 and the other axis keeps
      // its on-screen coordinates, so neither can pass the right or bottom edge.
      if (x - shift_x >= 0 && y - shift_y >= 0) expected.insert({x - shift_x, y - shift_y});
    }
    ASSERT_EQ(LitPixels(), expected) << "from " << x1 << "," << y1 << " by " << dx << "," << dy;
  }
}

TEST_F(KernelTest, CoordinatesAreSigned16Bit) {
  SetColor(3);
  PutPixel(65536 + 7, 9, 5);  // wraps to x 7
  EXPECT_EQ(Pixel(7, 9), 5);
  PutPixel(40000, 9, 5);  // -25536: off the screen
  PutPixel(-1, 0, 5);
  PutPixel(0, 480, 5);
  PutPixel(640, 0, 5);
  // Only the wrapped point may have been drawn. A coordinate off the screen must not spill into a
  // neighbouring row, as -1 or 640 would if used unchecked in the framebuffer index.
  EXPECT_EQ(CountPixels(5), 1);
  // The ends are 65535 apart, more than a signed 16-bit value can hold, so the line's extent must
  // not be computed in that width.
  Line(-32768, 100, 32767, 100);  // the whole row, nothing else
  EXPECT_EQ(CountPixels(3), kScreenWidth);
}

TEST_F(KernelTest, PutPixelTakesColoursModulo16) {
  PutPixel(1, 1, 17);
  EXPECT_EQ(Pixel(1, 1), 1);
}

// A row put at once keeps to the screen at every edge: the pixels beside it are left out and
// the rest land at their own columns, read from the right place in the row.
TEST_F(KernelTest, APutRowIsClippedAtEveryEdge) {
  std::array<std::uint8_t, kScreenWidth + 40> row{};
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<std::uint8_t>(1 + i % 15);
  const struct {
    int x, y;
    long count;
  } cases[] = {{-5, 10, 12},  {630, 11, 20}, {-20, 12, kScreenWidth + 40},
               {-30, 13, 10}, {640, 14, 5},  {3, -1, 5},
               {3, 480, 5},   {7, 15, 0},    {100, 16, -3}};
  for (const auto& c : cases) {
    {
      DrawingBatch batch;
      batch.PutRow(c.x, c.y, row.data(), c.count, c.count);
    }
    Points expected;
    for (long i = 0; i < c.count; ++i) {
      const long x = c.x + i;
      if (x >= 0 && x < kScreenWidth && c.y >= 0 && c.y < kScreenHeight)
        expected.insert({static_cast<int>(x), c.y});
    }
    EXPECT_EQ(LitPixels(), expected) << c.x << "," << c.y << " x" << c.count;
    for (const auto& [x, y] : expected)
      ASSERT_EQ(Pixel(x, y), row[static_cast<std::size_t>(x - c.x)]) << x << "," << y;
    ClearViewPort();
  }
}

struct BarCase {
  int x1, y1, x2, y2;
  int left, top, right, bottom;  // the filled area after clipping; right < left when none
};

// Corners may come in either order and both belong to the bar. The bar from -5,-5 to 3,2 keeps
// columns 0 to 3 and rows 0 to 2, 4 * 3 = 12 pixels; the one ending at x -1 keeps none, which its
// table row marks with right -1 below left 0.
TEST_F(KernelTest, BarsAreInclusiveAndClipped) {
  const BarCase cases[] = {
      {10, 20, 30, 25, 10, 20, 30, 25},
      {30, 25, 10, 20, 10, 20, 30, 25},
      {-5, -5, 3, 2, 0, 0, 3, 2},
      {630, 470, 700, 500, 630, 470, 639, 479},
      {-100, -100, -1, 50, 0, 0, -1, 0},
      {0, 0, 639, 479, 0, 0, 639, 479},
      {100, 100, 100, 100, 100, 100, 100, 100},
  };
  for (const BarCase& c : cases) {
    ClearViewPort();
    SetFillStyle(kSolidFill, 12);
    Bar(c.x1, c.y1, c.x2, c.y2);
    const int expected = c.right < c.left ? 0 : (c.right - c.left + 1) * (c.bottom - c.top + 1);
    EXPECT_EQ(CountPixels(12), expected) << c.x1 << "," << c.y1;
    if (expected > 0) {
      EXPECT_EQ(Pixel(c.left, c.top), 12);
      EXPECT_EQ(Pixel(c.right, c.bottom), 12);
    }
  }
}

struct PatternCase {
  int pattern;
  std::uint8_t rows[8];  // bit 7 the leftmost pixel of a row of eight
};

TEST_F(KernelTest, FillPatternsRepeatFromTheScreenOriginWithBackgroundZero) {
  const PatternCase cases[] = {
      {kSolidFill, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {kLightBackslashFill, {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}},
      {kInterleaveFill, {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33}},
  };
  for (const PatternCase& c : cases) {
    SetFillStyle(kSolidFill, 5);
    Bar(0, 0, 639, 479);  // what the pattern's clear bits must overwrite with 0
    SetFillStyle(c.pattern, 9);
    Bar(3, 5, 60, 40);
    for (int y = 5; y <= 40; ++y) {
      for (int x = 3; x <= 60; ++x) {
        // The row and bit come from screen coordinates, not from the bar's corner. At 3,5 the
        // light backslash pattern uses row 5, 0x44, and mask 0x10, so the pixel is 0; a pattern
        // starting at the corner would use 0x88 and mask 0x80 and light it.
        const bool set = (c.rows[y % 8] & (0x80 >> (x % 8))) != 0;
        ASSERT_EQ(Pixel(x, y), set ? 9 : 0) << "pattern " << c.pattern << " at " << x << "," << y;
      }
    }
    EXPECT_EQ(Pixel(2, 5), 5);  // outside the bar untouched
    EXPECT_EQ(Pixel(61, 40), 5);
  }
}

TEST_F(KernelTest, RectangleIsAnOutline) {
  SetColor(7);
  Rectangle(99, 249, 531, 271);
  // The two horizontal sides have 433 pixels each, and the vertical sides add 21 each because the
  // corners are already counted: 866 + 42 = 908.
  EXPECT_EQ(CountPixels(7), 2 * (531 - 99 + 1) + 2 * (271 - 249 - 1));
  EXPECT_EQ(Pixel(99, 249), 7);
  EXPECT_EQ(Pixel(531, 271), 7);
  EXPECT_EQ(Pixel(100, 250), 0);
}

TEST_F(KernelTest, CirclesAreSymmetricAndReachTheirRadius) {
  for (const int radius : {0, 1, 5, 17, 60}) {
    ClearViewPort();
    SetColor(11);
    const int cx = 320;
    const int cy = 240;
    Circle(cx, cy, radius);
    const Points lit = LitPixels();
    for (const auto& [x, y] : lit) {
      const int dx = x - cx;
      const int dy = y - cy;
      // Mirroring in x, mirroring in y and swapping the axes together generate all eight symmetric
      // positions, so testing these three for every lit point covers the full symmetry.
      EXPECT_TRUE(lit.count({cx - dx, cy + dy}) && lit.count({cx + dx, cy - dy}) &&
                  lit.count({cx + dy, cy + dx}))
          << "radius " << radius << " at " << dx << "," << dy;
      const double distance = std::sqrt(dx * dx + dy * dy);
      // For radius 0 this tolerance admits only the centre, since the next nearest pixel is at
      // distance 1. The loop passes on an empty set, so the check of the end points below is what
      // proves that something was drawn.
      EXPECT_NEAR(distance, radius, 0.75) << "radius " << radius;
    }
    for (const auto& end : {std::pair{cx + radius, cy}, std::pair{cx, cy - radius}}) {
      EXPECT_TRUE(lit.count(end)) << "radius " << radius;
    }
  }
}

TEST_F(KernelTest, CircleAcrossTheEdgeIsClipped) {
  SetColor(2);
  // Both centres are corner pixels of the screen, so only about a quarter of each outline can
  // show. The point 30,0 is the rightmost of the first circle.
  Circle(0, 0, 30);
  Circle(639, 479, 30);
  EXPECT_GT(CountPixels(2), 0);
  EXPECT_EQ(Pixel(30, 0), 2);
}

TEST_F(KernelTest, DrawingIsChargedToTheFrontEndAndShown) {
  const auto version = Machine().screen_version;
  // Reset so that only the line is measured: x 0 to 99 is 100 pixels, charged at one unit each.
  frontend().drawing_cost = 0;
  SetColor(1);
  Line(0, 0, 99, 0);
  EXPECT_EQ(frontend().drawing_cost, 100);
  EXPECT_GT(Machine().screen_version, version);
}

TEST_F(KernelTest, CloseGraphReturnsToAClearedTextScreenOnce) {
  CloseGraph();
  EXPECT_FALSE(Machine().graphics_mode);
  EXPECT_EQ(GetPaletteRegister(6), 20);
  // Off already: nothing changes, not even the text.
  Machine().text[0].character = 'A';
  const auto version = Machine().screen_version;
  // The marker character and the unchanged screen version show that a second call neither clears
  // nor redraws. TearDown relies on this, as it calls CloseGraph whether or not graphics is on.
  CloseGraph();
  EXPECT_EQ(Machine().text[0].character, 'A');
  EXPECT_EQ(Machine().screen_version, version);
}

TEST_F(KernelTest, VgaColourServices) {
  SetDacRegister(20, 10, 20, 30);
  EXPECT_EQ(Machine().dac[20].red, 10);
  EXPECT_EQ(Machine().dac[20].green, 20);
  EXPECT_EQ(Machine().dac[20].blue, 30);
  SetDacRegister(255, 1, 2, 3);
  EXPECT_EQ(Machine().dac[255].blue, 3);
  SetBlinking(false);
  EXPECT_FALSE(Machine().blinking);
  SetBlinking(true);
  EXPECT_TRUE(Machine().blinking);
  // Written straight into the machine, past any service, to show that the stored byte is returned
  // whole; 200 would not survive masking to six bits.
  Machine().palette_registers[3] = 200;
  EXPECT_EQ(GetPaletteRegister(3), 200);
}

// Failures of InitGraph: each leaves text mode on and GraphResult not 0.
class InitGraphFailureTest : public GraphicsTest {};

TEST_F(InitGraphFailureTest, MissingDriverFile) {
  // A font alone is present, so the missing driver is the only thing different from a normal
  // start.
  InstallDataFiles({"TRIP.FNT"});
  EXPECT_NE(StartGraphics(), 0);
  EXPECT_FALSE(Machine().graphics_mode);
  CloseGraph();  // no effect when graphics is off
  EXPECT_FALSE(Machine().graphics_mode);
}

TEST_F(InitGraphFailureTest, DriverFileThatIsNoDriver) {
  const std::pair<const char*, std::string> files[] = {
      {"empty", ""},
      {"text", "not a driver at all"},
      {"cut", std::string("BVKDRV\x01\x01\x02\x80\x02\xE0\x01\x10", 14)},
  };
  for (const auto& [what, bytes] : files) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before StartGraphics reads it. Opening it again truncates the file, so no case inherits
    // bytes from the one before.
    std::ofstream(folder_.path() / "VGA.DRV", std::ios::binary) << bytes;
    EXPECT_NE(StartGraphics(), 0) << what;
    EXPECT_FALSE(Machine().graphics_mode) << what;
  }
}

TEST_F(InitGraphFailureTest, FrontEndThatCannotShowGraphics) {
  // With the driver and fonts in place, the failure can come only from the front-end's refusal.
  InstallDataFiles();
  frontend().graphics = false;
  EXPECT_NE(StartGraphics(), 0);
  EXPECT_FALSE(Machine().graphics_mode);
}

TEST_F(InitGraphFailureTest, DriverReadFromTheGivenDirectory) {
  std::filesystem::create_directories(folder_.path() / "SUB");
  std::filesystem::copy_file(std::filesystem::path(BIVAK_DATA_DIR) / "VGA.DRV",
                             folder_.path() / "SUB" / "VGA.DRV");
  int driver = kDetectDriver;
  int mode = 0;
  InitGraph(driver, mode, "SUB");
  EXPECT_EQ(GraphResult(), 0);
  // The directory works with or without a trailing backslash. The assignment asks for detection
  // again, whatever the first call left in driver.
  InitGraph(driver = kDetectDriver, mode, "SUB\\");
  EXPECT_EQ(GraphResult(), 0);
  EXPECT_NE(StartGraphics(), 0);  // not in the current directory
}

}  // namespace
}  // namespace bivak::test
