// Every picture of the store is where the slide show and the teaser put it: its size lies
// inside its page's backdrop (or the title column, or the teaser's hatched bar), its record
// stays within 65,535 bytes and decodes to exactly its width on every row.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/art/art_files.h"

namespace bivak::test {
namespace {

// Where a picture is drawn, the size the layout expects, and the rectangle (inclusive) it
// must stay strictly inside, so that the backdrop or hatch shows around it.
struct Placement {
  const char* name;
  int x, y;                      // top-left pixel
  int width, height;             // the size the layout expects
  int left, top, right, bottom;  // the surrounding rectangle
};

// Slide-show pictures fill their backdrop but for a one-pixel border; the title column is
// 320 wide at x 160 in three strips of 160 from y 1, so its very last row (y 480) falls just
// below the screen and is clipped, as the layout has it; the teaser's strips are 154 rows at y 1,
// 155, 309 inside the hatched bar (0, 0)-(321, 464).
constexpr Placement kPlacements[] = {
    {"WINDOW11", 1, 1, 307, 144, 0, 0, 308, 289},
    {"WINDOW12", 1, 145, 307, 144, 0, 0, 308, 289},
    {"WINDOW2", 1, 1, 416, 195, 0, 0, 417, 196},
    {"WINDOW3", 1, 20, 320, 200, 0, 19, 321, 220},
    {"WINDOW4", 1, 20, 320, 200, 0, 19, 321, 220},
    {"WINDOW51", 1, 10, 361, 141, 0, 9, 362, 293},
    {"WINDOW52", 1, 151, 361, 142, 0, 9, 362, 293},
    {"WINDOW6", 1, 20, 320, 200, 0, 19, 321, 220},
    {"WINDOW7", 1, 10, 319, 200, 0, 9, 320, 210},
    {"WINDOW8", 1, 20, 320, 200, 0, 19, 321, 220},
    {"WINDOW9", 1, 20, 320, 193, 0, 19, 321, 213},
    {"WINDOW10", 1, 20, 320, 200, 0, 19, 321, 220},
    {"BEGIN1", 160, 1, 320, 160, 159, 0, 480, 480},
    {"BEGIN2", 160, 161, 320, 160, 159, 0, 480, 480},
    {"BEGIN3", 160, 321, 320, 160, 159, 0, 480, 482},
    {"BEGINC1", 160, 1, 320, 160, 159, 0, 480, 480},
    {"BEGINC2", 160, 161, 320, 160, 159, 0, 480, 480},
    {"BEGINC3", 160, 321, 320, 160, 159, 0, 480, 482},
    {"BEGINC2EN", 160, 161, 320, 160, 159, 0, 480, 480},
    {"BEGINC3EN", 160, 321, 320, 160, 159, 0, 480, 482},
    {"BEGINC2DE", 160, 161, 320, 160, 159, 0, 480, 480},
    {"BEGINC3DE", 160, 321, 320, 160, 159, 0, 480, 482},
    {"BEGINC2SK", 160, 161, 320, 160, 159, 0, 480, 480},
    {"BEGINC3SK", 160, 321, 320, 160, 159, 0, 480, 482},
    {"FIGUR81", 1, 1, 320, 154, 0, 0, 321, 464},
    {"FIGUR82", 1, 155, 320, 154, 0, 0, 321, 464},
    {"FIGUR83", 1, 309, 320, 154, 0, 0, 321, 464},
    {"FIGUR41", 1, 1, 320, 154, 0, 0, 321, 464},
    {"FIGUR42", 1, 155, 320, 154, 0, 0, 321, 464},
    {"FIGUR43", 1, 309, 320, 154, 0, 0, 321, 464},
    {"FIGUR21", 1, 1, 320, 154, 0, 0, 321, 464},
    {"FIGUR22", 1, 155, 320, 154, 0, 0, 321, 464},
    {"FIGUR23", 1, 309, 320, 154, 0, 0, 321, 464},
    {"FIGUR1", 1, 1, 320, 154, 0, 0, 321, 464},
    {"FIGUR2", 1, 155, 320, 154, 0, 0, 321, 464},
    {"FIGUR3", 1, 309, 320, 154, 0, 0, 321, 464},
};

// Decodes the rows as the drawing does; returns an empty string when every row covers
// exactly the width with colours 0..15 and the record ends with the last row.
std::string CheckRecord(const std::vector<std::uint8_t>& data) {
  if (data.size() < 5) return "shorter than its header";
  const int width = data[0] | (data[1] << 8);
  const int height = data[2] | (data[3] << 8);
  std::size_t p = 5;
  for (int row = 0; row < height; ++row) {
    p += 3;
    int covered = 0;
    while (covered < width) {
      if (p >= data.size()) return "row " + std::to_string(row) + " runs past the record";
      const int b = data[p];
      const int count = b >= 0x80 ? b - 0x80 : b;
      const std::size_t colours = b >= 0x80 ? 1 : static_cast<std::size_t>(b);
      if (p + colours >= data.size()) return "row " + std::to_string(row) + " runs past the record";
      for (std::size_t k = 1; k <= colours; ++k) {
        if (data[p + k] > 15) return "row " + std::to_string(row) + " uses a colour above 15";
      }
      covered += count;
      p += 1 + colours;
    }
    if (covered != width) return "row " + std::to_string(row) + " overshoots the width";
  }
  if (p != data.size()) return std::to_string(data.size() - p) + " bytes after the last row";
  return "";
}

TEST(ArtPictures, EveryPictureIsStoredOnceWithinTheRecordLimit) {
  const std::vector<StoredPicture> pictures = ReadPictureStore();
  ASSERT_FALSE(pictures.empty()) << "BIVAK.KTL is missing or empty in " << BIVAK_ART_DATA_DIR;
  std::map<std::string, int> seen;
  for (const StoredPicture& picture : pictures) {
    ++seen[picture.name];
    EXPECT_LE(picture.name.size(), 12u) << picture.name;
    for (char c : picture.name) EXPECT_FALSE(c >= 'a' && c <= 'z') << picture.name;
    EXPECT_LE(picture.record.size(), 65535u) << picture.name;
  }
  for (const Placement& place : kPlacements) {
    EXPECT_EQ(seen[place.name], 1) << place.name << " should be stored exactly once";
  }
  EXPECT_EQ(pictures.size(), std::size(kPlacements)) << "pictures nobody draws are stored";
}

TEST(ArtPictures, EachPictureHasItsSizeAndLiesInsideItsPlace) {
  std::map<std::string, StoredPicture> by_name;
  for (StoredPicture& picture : ReadPictureStore()) by_name[picture.name] = picture;
  for (const Placement& place : kPlacements) {
    SCOPED_TRACE(place.name);
    const auto found = by_name.find(place.name);
    ASSERT_NE(found, by_name.end());
    const std::vector<std::uint8_t>& data = found->second.record;
    ASSERT_GE(data.size(), 5u);
    const int width = data[0] | (data[1] << 8);
    const int height = data[2] | (data[3] << 8);
    EXPECT_EQ(width, place.width);
    EXPECT_EQ(height, place.height);
    EXPECT_GT(place.x, place.left);
    EXPECT_GT(place.y, place.top);
    EXPECT_LT(place.x + width - 1, place.right);
    EXPECT_LT(place.y + height - 1, place.bottom);
    EXPECT_EQ(CheckRecord(data), "");
  }
}

TEST(ArtPictures, CensoredTitleDiffersAndTeaserStepsAreCoarser) {
  // The censored title shows its stamp and bars in some strip; each block step of the
  // teaser differs from the sharp figure and, being coarser, takes fewer bytes.
  std::map<std::string, std::vector<std::uint8_t>> records;
  for (StoredPicture& picture : ReadPictureStore()) records[picture.name] = picture.record;
  bool censored_differs = false;
  for (int k = 1; k <= 3; ++k) {
    const std::string n = std::to_string(k);
    censored_differs = censored_differs || records["BEGIN" + n] != records["BEGINC" + n];
    for (const char* step : {"FIGUR8", "FIGUR4", "FIGUR2"}) {
      SCOPED_TRACE(step + n);
      EXPECT_NE(records[step + n], records["FIGUR" + n]);
      EXPECT_LT(records[step + n].size(), records["FIGUR" + n].size());
    }
  }
  EXPECT_TRUE(censored_differs) << "the censored title equals the uncensored one";
  // The English and the German stamp are not the Czech one, nor each other.
  for (const char* strip : {"BEGINC2", "BEGINC3"}) {
    const std::string name(strip);
    EXPECT_NE(records[name], records[name + "EN"]) << strip;
    EXPECT_NE(records[name], records[name + "DE"]) << strip;
    EXPECT_NE(records[name + "EN"], records[name + "DE"]) << strip;
  }
}

}  // namespace
}  // namespace bivak::test
