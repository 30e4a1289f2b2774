// Every palette keeps the colours its screen writes text in readable: on black for the
// slide-show pages and the teaser, over the shadow for the title, on the panel for the
// installer; the hatches and backdrops show against black.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/art/art_files.h"

namespace bivak::test {
namespace {

// Relative luminance of a colour of 6-bit levels, as the DAC shows it.
double Luminance(const std::array<int, 3>& c) {
  double linear[3];
  for (int i = 0; i < 3; ++i) {
    const double v = c[i] / 63.0;
    linear[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  }
  return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

double Contrast(const std::array<int, 3>& a, const std::array<int, 3>& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct PaletteUse {
  const char* file;
  std::vector<int> text;   // colours text is written in
  int ground;              // the colour that text stands on
  double text_contrast;    // the least contrast text must keep against it
  std::vector<int> hatch;  // backdrops and hatches, which must show against black
};

// Text on black keeps 4.5:1 (the usual readability floor); the installer's larger text on
// its mid-tone panel keeps 3:1 in both directions, black and white; hatches keep 3:1.
const PaletteUse kUses[] = {
    {"BEGIN.PAL", {7, 15}, 0, 7.0, {}},
    {"WINDOW1.PAL", {11, 12, 15}, 0, 4.5, {7}},
    {"WINDOW2.PAL", {11, 12, 15}, 0, 4.5, {15}},
    {"WINDOW3.PAL", {12, 13, 15}, 0, 4.5, {15}},
    {"WINDOW4.PAL", {12, 13, 15}, 0, 4.5, {15}},
    {"WINDOW5.PAL", {9, 13, 15}, 0, 4.5, {15}},
    {"WINDOW6.PAL", {9, 14, 15}, 0, 4.5, {15}},
    {"WINDOW7.PAL", {10, 14, 15}, 0, 4.5, {15}},
    {"WINDOW8.PAL", {13, 14, 15}, 0, 4.5, {15}},
    {"WINDOW9.PAL", {12, 15}, 0, 4.5, {15}},
    {"WINDOW10.PAL", {1, 8, 9, 15}, 0, 4.5, {12}},
    {"REKLAMA.PAL", {3, 4, 6, 7, 8, 10, 13}, 0, 4.5, {15}},
    {"INSTALL.PAL", {0, 9, 14, 15}, 13, 3.0, {}},
};

TEST(ArtPalettes, BackgroundIsBlackAndTextIsReadable) {
  for (const PaletteUse& use : kUses) {
    SCOPED_TRACE(use.file);
    Palette6 palette;
    ASSERT_TRUE(ReadPalette(use.file, palette)) << "missing or short";
    EXPECT_EQ(palette[0], (std::array<int, 3>{0, 0, 0})) << "colour 0 is what a clear paints";
    for (int colour : use.text) {
      EXPECT_GE(Contrast(palette[colour], palette[use.ground]), use.text_contrast)
          << "text colour " << colour << " on colour " << use.ground;
    }
    for (int colour : use.hatch) {
      EXPECT_GE(Contrast(palette[colour], palette[0]), 3.0) << "hatch colour " << colour;
    }
  }
}

TEST(ArtPalettes, EveryLevelIsSixBits) {
  for (const PaletteUse& use : kUses) {
    Palette6 palette;
    ASSERT_TRUE(ReadPalette(use.file, palette)) << use.file;
    for (const auto& colour : palette) {
      for (int level : colour) EXPECT_LE(level, 63) << use.file;
    }
  }
}

TEST(ArtPalettes, InstallerHeadingMarksMatchTheirText) {
  // The heading is written in 9 over a shadow in 4, its acute in 8 over 6: each mark must
  // look like the text it sits on.
  Palette6 palette;
  ASSERT_TRUE(ReadPalette("INSTALL.PAL", palette));
  EXPECT_LT(Contrast(palette[8], palette[9]), 1.3);
  EXPECT_LT(Contrast(palette[6], palette[4]), 1.6);
}

}  // namespace
}  // namespace bivak::test
