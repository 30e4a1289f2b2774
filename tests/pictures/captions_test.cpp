// Typed and rising captions in virtual time, and the pixels and clicks of the accent marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pictures/captions.h"
#include "platform/base/kamenicky.h"
#include "platform/graphics/graph.h"
#include "tests/pictures/picture_test_support.h"

namespace bivak::test {
namespace {

using Tones = std::vector<Tone>;

// Both corners belong to the rectangle. It is clamped to the screen first, so a caller may pass
// one that reaches over an edge; if it lies wholly off the screen, no pixel is read and the answer
// is false.
bool AnyPixelIn(int x0, int y0, int x1, int y1) {
  for (int y = std::max(y0, 0); y <= std::min(y1, kScreenHeight - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, kScreenWidth - 1); ++x)
      if (Pixel(x, y) != 0) return true;
  return false;
}

// Pixels on the border of the rectangle count as inside. The loops cover just the screen, so the
// corners need no clamping.
bool AnyPixelOutside(int x0, int y0, int x1, int y1) {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if ((x < x0 || x > x1 || y < y0 || y > y1) && Pixel(x, y) != 0) return true;
  return false;
}

TEST_F(PictureTest, TypeCaptionSoundsEveryLetterButSpaces) {
  // Each tone is half the character code, with a half rounded up: 65 gives 32.5 and sounds at 33
  // Hz. A recorded pair is the start in milliseconds and the frequency, where 0 ends the tone.
  TypeCaption(15, 100, 100, kTriplexFont, 4, "Az a"_k);
  // 'A' 65 -> 33 Hz, 'z' 122 -> 61 Hz, ' ' 32 -> 16 Hz (not sounded), 'a' 97 -> 49 Hz.
  EXPECT_EQ(Recorded().tones, (Tones{{0, 33}, {10, 0}, {30, 61}, {40, 0}, {90, 49}, {100, 0}}));
  // A character takes 30 ms, 10 of them sounding. The silent space takes its time too, so the last
  // letter starts at 90 and four characters end at 120.
  EXPECT_EQ(Machine().clock_ms, 120u);
  EXPECT_TRUE(AnyPixelIn(100, 100, 200, 160));
}

TEST_F(PictureTest, TypeCaptionOfNothingDrawsAndSoundsNothing) {
  TypeCaption(15, 100, 100, kTriplexFont, 4, ""_k);
  EXPECT_TRUE(Recorded().tones.empty());
  // No character means no pause either, so the clock must not have moved.
  EXPECT_EQ(Machine().clock_ms, 0u);
  EXPECT_FALSE(AnyPixelIn(0, 0, kScreenWidth - 1, kScreenHeight - 1));
}

// Letters drawn one by one must land where one call would put them. The double space checks that
// blanks move the position on correctly.
TEST_F(PictureTest, TypedCaptionLooksLikeTheWholeTextDrawnOnce) {
  TypeCaption(11, 40, 50, kTriplexFont, 4, "jednom  dome"_k);
  // A copy, since the framebuffer is cleared and drawn again below.
  const auto typed = Machine().framebuffer;
  Machine().framebuffer.fill(0);
  // Colour, font, direction and size must match the TypeCaption call, or the two pictures would
  // differ for that reason alone.
  SetColor(11);
  SetTextStyle(kTriplexFont, kHorizontalDirection, 4);
  OutTextXY(40, 50, "jednom  dome"_k);
  EXPECT_TRUE(typed == Machine().framebuffer);
}

// The rises of a caption: steps (row, tone) and where the text stands afterwards.
struct RiseCase {
  const char* title;
  int y;
  int first_row, last_row;  // rows of the first and the last step; no steps when first < last
  int keys_waiting;
};

class RiseCaptionTest : public PictureTest, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(RiseCaptionTest, ClimbsInStepsOfTenRowsWithAFallingTone) {
  const RiseCase& c = GetParam();
  // The keys must be waiting before the call, because the rise runs to its end inside it.
  for (int k = 0; k < c.keys_waiting; ++k) Machine().keys.Push('x');
  RiseCaption(300, c.y, 4, kTriplexFont, 4, "Bivak"_k);
  Tones expected;
  std::uint64_t ms = 0;
  // Row 480 sounds 4800 Hz from 0 to 1 ms, row 470 then 4700 Hz from 1 to 2 ms. A step starts in
  // the millisecond in which the one before it stops.
  for (int row = c.first_row; row >= c.last_row; row -= 10) {
    expected.push_back({ms, 10 * row});  // 100 Hz per step of 10 rows
    expected.push_back({++ms, 0});
  }
  EXPECT_EQ(Recorded().tones, expected) << c.title;
  EXPECT_EQ(Machine().clock_ms, ms) << c.title;
  // A rise cut short uses up one key: of three waiting, two remain.
  EXPECT_EQ(Machine().keys.count, c.keys_waiting > 0 ? c.keys_waiting - 1 : 0) << c.title;
  // Each step is wiped on the black background: only the standing text is left.
  SetTextStyle(kTriplexFont, kHorizontalDirection, 4);
  // TextWidth measures in the current text style, so the style is set just before.
  const int width = TextWidth("Bivak"_k);
  // The text stands at y even when a key stopped the rise at row 480.
  EXPECT_EQ(AnyPixelIn(300, c.y, 300 + width, c.y + 60), c.y < kScreenHeight) << c.title;
  EXPECT_FALSE(AnyPixelOutside(300 - 2, c.y - 20, 300 + width + 2, c.y + 60)) << c.title;
}

// The last row is y rounded to the nearest ten, with a half going up. 485 rounds to 490, below the
// starting row 480, so there are no steps; the case's rows 0 and 10 just keep the loop of expected
// tones empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, RiseCaptionTest,
    ::testing::Values(RiseCase{"y 30: 46 steps from row 480 to row 30", 30, 480, 30, 0},
                      RiseCase{"y 25 rounds up: the last step is at row 30", 25, 480, 30, 0},
                      RiseCase{"y 24 rounds down: the last step is at row 20", 24, 480, 20, 0},
                      RiseCase{"y 475 rounds up to 48: one step at row 480", 475, 480, 480, 0},
                      RiseCase{"y 485 or more: no steps", 485, 0, 10, 0},
                      RiseCase{"a waiting key ends the rise after the first step", 30, 480, 480, 1},
                      RiseCase{"only one of several waiting keys is used up", 300, 480, 480, 3}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Marks by their pixels: the area (x-5, y-6)..(x+5, y+1) around the anchor, drawn in colour 7.
struct MarkCase {
  const char* title;
  void (*draw)(int x, int y, int color);
  // Eight rows of eleven characters, one for each pixel. The anchor is the sixth character of the
  // seventh row.
  std::string area;
};

class MarkTest : public PictureTest, public ::testing::WithParamInterface<MarkCase> {};

// The first half needs MarksClick to be false on entry. The click of the second draw is expected
// at 0 ms, so the silent first draw must not have used any time.
TEST_P(MarkTest, DrawsItsPixelsAndClicksOnlyInTheGame) {
  const MarkCase& c = GetParam();
  c.draw(100, 50, 7);
  EXPECT_EQ(Area(95, 44, 105, 51), c.area) << c.title;
  EXPECT_TRUE(Recorded().tones.empty()) << c.title;

  MarksClick = true;
  c.draw(200, 50, 7);
  EXPECT_EQ(Recorded().tones, (Tones{{0, 1000}, {10, 0}})) << c.title;
  EXPECT_EQ(Machine().clock_ms, 10u) << c.title;
}

// The acute and the caron touch the anchor pixel itself. The ring reaches two columns to its left
// and three to its right. The titles become test names, so they must stay single words.
INSTANTIATE_TEST_SUITE_P(Marks, MarkTest,
                         ::testing::Values(MarkCase{"acute", DrawAcute,
                                                    "...........\n"
                                                    ".......777.\n"
                                                    ".......777.\n"
                                                    "......777..\n"
                                                    "......777..\n"
                                                    ".....777...\n"
                                                    ".....777...\n"
                                                    "...........\n"},
                                           MarkCase{"caron", DrawCaron,
                                                    "...........\n"
                                                    "...........\n"
                                                    ".7.......7.\n"
                                                    "..77...77..\n"
                                                    "...77777...\n"
                                                    "....777....\n"
                                                    ".....7.....\n"
                                                    "...........\n"},
                                           MarkCase{"ring", DrawRing,
                                                    "...........\n"
                                                    "...........\n"
                                                    "....7777...\n"
                                                    "...77..77..\n"
                                                    "...77..77..\n"
                                                    "...77..77..\n"
                                                    "....7777...\n"
                                                    "...........\n"}),
                         [](const auto& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace bivak::test
