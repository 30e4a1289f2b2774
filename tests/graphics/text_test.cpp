// Stroked and bitmap text of the graphics kernel, and the font file reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/graphics/graph.h"
#include "platform/graphics/stroke_font.h"
#include "tests/graphics/graphics_fixture.h"

namespace bivak::test {
namespace {

// Draws text through the graphics kernel and checks the result by counting pixels on the screen,
// so no golden picture is needed. The fixture puts the font files in place and starts graphics
// before each drawing test. Most of those tests then walk the table of fonts and sizes, clearing
// the screen, setting style and colour, and drawing. The last two tests need no screen: they hand
// the bytes of the built font files to the parser and check what it accepts, refuses and writes
// back.
constexpr std::string_view kSample = "Jakmile deti, \"Escape\" 3D & hry.";

// Font 0 is the bitmap font; the other numbers name stroked fonts.
struct StyleCase {
  int font;
  int size;
};

// Every font at the sizes the programs use.
constexpr std::array<StyleCase, 15> kStyles = {{{kTriplexFont, 3},
                                                {kTriplexFont, 4},
                                                {kTriplexFont, 5},
                                                {kTriplexFont, 6},
                                                {kTriplexFont, 7},
                                                {kSmallFont, 4},
                                                {kSmallFont, 5},
                                                {kSmallFont, 6},
                                                {kSmallFont, 7},
                                                {kSansSerifFont, 6},
                                                {kSansSerifFont, 8},
                                                {kSansSerifFont, 10},
                                                {0, 1},
                                                {0, 2},
                                                {0, 3}}};

class TextTest : public GraphicsTest {
 protected:
  // The font files are put in place before graphics start, and a failed start ends the test here
  // with a fatal failure.
  void SetUp() override {
    GraphicsTest::SetUp();
    InstallDataFiles();
    ASSERT_EQ(StartGraphics(), 0);
  }
};

TEST_F(TextTest, StrokesRedrawnInTheirColourChangeNothingAndInColourZeroVanish) {
  for (const StyleCase& style : kStyles) {
    ClearViewPort();
    SetTextStyle(style.font, kHorizontalDirection, style.size);
    SetColor(13);
    OutTextXY(4, 100, kSample);
    const int drawn = CountPixels(13);
    EXPECT_GT(drawn, 50) << style.font << "/" << style.size;
    // A copy of the screen rather than a reference, so that the second drawing can be compared
    // with the state before it.
    const auto once = Machine().framebuffer;
    OutTextXY(4, 100, kSample);
    EXPECT_TRUE(Machine().framebuffer == once) << style.font << "/" << style.size;
    SetColor(0);
    OutTextXY(4, 100, kSample);
    // The screen was clear before the first drawing, so a full count of colour 0 means that
    // erasing reached every pixel drawn.
    EXPECT_EQ(CountPixels(0), kScreenWidth * kScreenHeight) << style.font << "/" << style.size;
  }
}

TEST_F(TextTest, TextHangsBelowAndRightOfItsPointWithinItsWidth) {
  for (const StyleCase& style : kStyles) {
    ClearViewPort();
    SetTextStyle(style.font, kHorizontalDirection, style.size);
    SetColor(15);
    OutTextXY(20, 60, "Hlidac");
    const int width = TextWidth("Hlidac");
    // The limits start outside the screen, so the first lit pixel replaces them all.
    int left = kScreenWidth, right = -1, top = kScreenHeight;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (Pixel(x, y) == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
      }
    }
    EXPECT_GE(left, 20) << style.font << "/" << style.size;
    // The bound is exclusive: text 48 wide drawn at 20 may light columns 20 to 67.
    EXPECT_LT(right, 20 + width) << style.font << "/" << style.size;
    EXPECT_GE(top, 60) << style.font << "/" << style.size;
  }
}

TEST_F(TextTest, BiggerSizesAreWider) {
  for (const int font : {kTriplexFont, kSmallFont, kSansSerifFont}) {
    // Starting from 0 also demands a positive width at size 1; after that each size must be
    // strictly wider than the one before.
    int previous = 0;
    for (int size = 1; size <= 10; ++size) {
      SetTextStyle(font, kHorizontalDirection, size);
      const int width = TextWidth("Page 10/10");
      EXPECT_GT(width, previous) << font << "/" << size;
      previous = width;
    }
  }
}

TEST_F(TextTest, TextOffTheScreenIsClipped) {
  SetTextStyle(kTriplexFont, kHorizontalDirection, 7);
  SetColor(4);
  OutTextXY(600, 460, "KVORT");
  // This one starts above and left of the screen, so negative coordinates are clipped too.
  OutTextXY(-60, -20, "KVORT");
  EXPECT_GT(CountPixels(4), 0);
  SetColor(0);
  OutTextXY(600, 460, "KVORT");
  OutTextXY(-60, -20, "KVORT");
  EXPECT_EQ(CountPixels(4), 0);
}

TEST_F(TextTest, AFontThatCannotBeLoadedFallsBackToTheBitmapFont) {
  std::filesystem::remove(folder_.path() / "SANS.FNT");
  // The temporary stream is closed at the end of this statement, so the seven bytes are on the
  // disk before graphics start again.
  std::ofstream(folder_.path() / "LITT.FNT", std::ios::binary) << "BVKFNT\x01";  // cut short
  ASSERT_EQ(StartGraphics(), 0);  // fonts are not the driver's business
  for (const int font : {kSmallFont, kSansSerifFont}) {
    ClearViewPort();
    SetTextStyle(font, kHorizontalDirection, 2);
    // The bitmap font is 8 pixels a character at size 1, so 16 at size 2 and 80 for five letters.
    // Drawn at (10, 10), the text may light x 10 to 89 and y 10 to 25.
    EXPECT_EQ(TextWidth("KONEC"), 5 * 16);
    SetColor(8);
    OutTextXY(10, 10, "KONEC");
    EXPECT_GT(CountPixels(8), 0);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (Pixel(x, y) != 0) {
          // Fatal on purpose of the loop: the first stray pixel ends the test instead of reporting
          // thousands.
          ASSERT_TRUE(x >= 10 && x < 90 && y >= 10 && y < 26) << x << "," << y;
        }
      }
    }
  }
  SetTextStyle(kTriplexFont, kHorizontalDirection, 4);
  // 160 is what the bitmap font would give at size 4, so any other width shows that no fallback
  // took place.
  EXPECT_NE(TextWidth("KONEC"), 5 * 32);  // the triplex font is still there
}

TEST(StrokeFontFile, BuiltFontsParseAndRoundTrip) {
  for (const char* name : {"TRIP.FNT", "LITT.FNT", "SANS.FNT"}) {
    std::ifstream in(std::filesystem::path(BIVAK_DATA_DIR) / name, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    StrokeFont font;
    ASSERT_TRUE(ParseStrokeFont(bytes, font)) << name;
    // A table from 32 through E1h (225) has 194 entries, the gaps included.
    EXPECT_EQ(font.first_character, 32) << name;
    // Printable ASCII and the sharp s (E1h), the one letter no plain letter and mark make;
    // the characters between them are gaps.
    EXPECT_EQ(font.glyphs.size(), 0xE1u - 32 + 1) << name;
    for (int c = ' '; c <= '~'; ++c)
      EXPECT_NE(FindGlyph(font, static_cast<std::uint8_t>(c)), nullptr) << name << " " << c;
    EXPECT_NE(FindGlyph(font, 0xE1), nullptr) << name;
    for (int c = 0x7F; c < 0xE1; ++c) EXPECT_EQ(FindGlyph(font, c), nullptr) << name << " " << c;
    // Equal bytes mean that parsing loses nothing that the file holds.
    EXPECT_EQ(SerializeStrokeFont(font), bytes) << name;
  }
}

TEST(StrokeFontFile, DamagedFilesAreRefused) {
  std::ifstream in(std::filesystem::path(BIVAK_DATA_DIR) / "LITT.FNT", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  StrokeFont font;
  // Every cut is refused, and so is a glyph pointing past the points.
  for (std::size_t length = 0; length < bytes.size(); length += 7) {
    // Lengths run 0, 7, 14 and so on, staying below the full size, so the empty file is tried and
    // the whole one is not.
    EXPECT_FALSE(ParseStrokeFont(std::span(bytes.data(), length), font)) << length;
  }
  std::vector<std::uint8_t> wrong = bytes;
  const std::size_t first_glyph = 14 + 60;
  // Both bytes at FFh make the count 65,535, whichever of them comes first.
  wrong[first_glyph + 4] = 0xFF;  // point count of the space
  wrong[first_glyph + 5] = 0xFF;
  EXPECT_FALSE(ParseStrokeFont(wrong, font));
  // Starting again from the good bytes leaves the first byte as the only possible cause of the
  // next refusal.
  wrong = bytes;
  wrong[0] = 'X';
  EXPECT_FALSE(ParseStrokeFont(wrong, font));
  // No parse into this font has succeeded, so it must still be as empty as when it was declared.
  EXPECT_TRUE(font.glyphs.empty());  // left as it was
}

}  // namespace
}  // namespace bivak::test
