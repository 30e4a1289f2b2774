// Run-length pictures drawn from records: runs, literals, overshoot, clipping, short records.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pictures/picture_store.h"
#include "platform/graphics/graph.h"
#include "tests/pictures/picture_test_support.h"
#include "tests/pictures/rle_by_calls.h"

namespace bivak::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A header of width w and height h (the fifth byte is not read, so it is set to junk).
Bytes Header(int w, int h) {
  // Both numbers are stored low byte first, so a width of 128 is 80h, 00h and 700 is BCh, 02h.
  return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8),
          static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(h >> 8), 0xEE};
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The three unread bytes that start every row, as junk.
const Bytes kRow = {0xAA, 0xBB, 0xCC};

struct RleCase {
  const char* title;
  Bytes record;
  int x, y;
  std::string area;  // Area(0, 0, 9, 2)
};

// PictureTest brings the machine and the fake front-end, the parameter interface brings GetParam;
// a fresh fixture is set up for each case.
class RlePictureTest : public PictureTest, public ::testing::WithParamInterface<RleCase> {};

TEST_P(RlePictureTest, DrawsTheRowsItHolds) {
  const RleCase& c = GetParam();
  DrawRlePicture(c.x, c.y, c.record);
  // The compared area is larger than most of the pictures, so pixels drawn outside their place
  // fail the case too.
  EXPECT_EQ(Area(0, 0, 9, 2), c.area) << c.title;
}

// In the first case 83h, 4 is a run of three at columns 1 to 3 and 02h, 5, 6 a literal at columns
// 4 and 5. In the last one the picture starts at (-1, -1), so its first row is off the screen and
// of 2, 3, 4 the 2 is cut away. Test names may hold only letters, digits and underscores, so the
// cases are named by index and the titles appear in failure messages.
INSTANTIATE_TEST_SUITE_P(
    Cases, RlePictureTest,
    ::testing::Values(
        RleCase{"a run and a literal at x 1 cover columns 1 to W",
                Join({Header(5, 1), kRow, {0x83, 0x4, 0x02, 0x5, 0x6}}), 1, 0,
                ".44456....\n..........\n..........\n"},
        RleCase{"at x 0 the same picture covers columns 0 to W-1",
                Join({Header(5, 1), kRow, {0x83, 0x4, 0x02, 0x5, 0x6}}), 0, 0,
                "44456.....\n..........\n..........\n"},
        RleCase{"rows go downwards, each with its own unread prefix",
                Join({Header(3, 3), kRow, {0x83, 1}, kRow, {0x83, 2}, kRow, {0x03, 3, 0, 3}}), 0, 0,
                "111.......\n222.......\n3.3.......\n"},
        RleCase{"a literal 00h is a one-byte segment that draws nothing",
                Join({Header(2, 1), kRow, {0x00, 0x00, 0x82, 9}}), 0, 0,
                "99........\n..........\n..........\n"},
        RleCase{"a run of 80h draws nothing and goes on",
                Join({Header(2, 1), kRow, {0x80, 7, 0x82, 9}}), 0, 0,
                "99........\n..........\n..........\n"},
        RleCase{"an overshooting segment is drawn right of the picture; the next row starts "
                "after it",
                Join({Header(3, 2), kRow, {0x82, 1, 0x83, 2}, kRow, {0x83, 3}}), 0, 0,
                "11222.....\n333.......\n..........\n"},
        RleCase{"height 0 draws nothing and reads no row", Join({Header(4, 0), kRow, {0x84, 5}}), 0,
                0, "..........\n..........\n..........\n"},
        RleCase{"a record shorter than its header draws nothing", Bytes{4, 0, 1, 0}, 0, 0,
                "..........\n..........\n..........\n"},
        RleCase{"a row cut short is not drawn, and nothing after it",
                Join({Header(4, 3), kRow, {0x84, 5}, kRow, {0x82, 6}}), 0, 0,
                "5555......\n..........\n..........\n"},
        RleCase{"a literal cut short is not drawn",
                Join({Header(4, 2), kRow, {0x84, 5}, kRow, {0x04, 1, 2}}), 0, 0,
                "5555......\n..........\n..........\n"},
        RleCase{"a run without its colour byte is not drawn",
                Join({Header(4, 2), kRow, {0x84, 5}, kRow, {0x84}}), 0, 0,
                "5555......\n..........\n..........\n"},
        RleCase{"rows without their prefix are not drawn",
                Join({Header(4, 2), kRow, {0x84, 5}, {0xAA, 0xBB}}), 0, 0,
                "5555......\n..........\n..........\n"},
        RleCase{"only the low four bits of a colour count",
                Join({Header(2, 1), kRow, {0x81, 0x1C, 0x01, 0xF3}}), 0, 0,
                "C3........\n..........\n..........\n"},
        RleCase{"parts above and left of the screen are clipped",
                Join({Header(3, 2), kRow, {0x83, 1}, kRow, {0x03, 2, 3, 4}}), -1, -1,
                "34........\n..........\n..........\n"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PictureTest, RunByteFFhDraws127Pixels) {
  // FFh is 80h plus 127, the longest run. The width is the same 127, so the row ends with it and
  // column 127 must stay empty.
  const Bytes record = Join({Header(127, 1), kRow, {0xFF, 6}});
  DrawRlePicture(0, 0, record);
  for (int x = 0; x < 127; ++x) ASSERT_EQ(Pixel(x, 0), 6) << x;
  EXPECT_EQ(Pixel(127, 0), 0);
}

TEST_F(PictureTest, LiteralByte7FhIsFollowedBy127Colours) {
  Bytes record = Join({Header(128, 1), kRow, {0x7F}});
  // The colours go round from 1 to 15 and leave out 0, which could not be told from an undrawn
  // pixel.
  for (int k = 0; k < 127; ++k) record.push_back(static_cast<std::uint8_t>(1 + k % 15));
  // The run of one pixel fills column 127. It lands there in colour 15 only if all 127 colour
  // bytes of the literal were taken as pixels.
  record.insert(record.end(), {0x81, 0x0F});
  DrawRlePicture(0, 0, record);
  for (int x = 0; x < 127; ++x) ASSERT_EQ(Pixel(x, 0), 1 + x % 15) << x;
  EXPECT_EQ(Pixel(127, 0), 15);
  EXPECT_EQ(Pixel(128, 0), 0);
}

TEST_F(PictureTest, PictureAtTheBottomRightEdgeIsClipped) {
  const Bytes record = Join({Header(3, 2), kRow, {0x83, 7}, kRow, {0x83, 8}});
  // The picture starts at column 638 of row 479, so two pixels of its first row fit; the third
  // column and the whole second row fall outside.
  DrawRlePicture(kScreenWidth - 2, kScreenHeight - 1, record);
  EXPECT_EQ(Area(kScreenWidth - 3, kScreenHeight - 2, kScreenWidth - 1, kScreenHeight - 1),
            "...\n.77\n");
}

// A random record: runs and literals of any length (also empty and overshooting ones),
// colour bytes with high bits, and sometimes cut short anywhere.
std::vector<std::uint8_t> RandomRecord(std::mt19937& random, int width, int height) {
  Bytes record = Header(width, height);
  // Some records are padded with empty segments, which make a row long for its pixels.
  const int most_empty = std::array{0, 0, 12, 300}[random() % 4];
  for (int row = 0; row < height; ++row) {
    record.insert(record.end(), kRow.begin(), kRow.end());
    for (int covered = 0; covered < width;) {
      // Each segment is preceded by 0 to most_empty - 1 empty ones; the test for zero avoids a
      // division by zero in the modulo.
      for (int empty = most_empty ? static_cast<int>(random() % most_empty) : 0; empty > 0;
           --empty) {
        // The two empty segments differ: 00h is one byte with no effect, while 80h carries a
        // colour byte that still sets the drawing colour though no pixel is drawn.
        const Bytes segment = random() % 2 == 0 ? Bytes{0x00} : Bytes{0x80, 0x01};
        record.insert(record.end(), segment.begin(), segment.end());
      }
      const bool long_segment = random() % 2 == 0;
      // Half the segments may have any length up to 127 and half are under 6, so that narrow
      // pictures are not nearly all overshoot. Length 0 covers nothing, and the loop simply goes
      // round again.
      const int length = static_cast<int>(long_segment ? random() % 128 : random() % 6);
      if (random() % 2 == 0) {
        record.insert(record.end(), {static_cast<std::uint8_t>(0x80 | length),
                                     static_cast<std::uint8_t>(random())});
      } else {
        record.push_back(static_cast<std::uint8_t>(length));
        for (int k = 0; k < length; ++k) record.push_back(static_cast<std::uint8_t>(random()));
      }
      covered += length;
    }
  }
  // About one record in four is cut at a random size from 0 to its full length, so the end may
  // fall inside the header, a row's prefix or a segment.
  if (random() % 4 == 0) record.resize(random() % (record.size() + 1));
  return record;
}

// What one drawing left: the screen, the drawing colour (seen through a one-point Line drawn
// afterwards) and the cost the front-end was told.
struct Outcome {
  std::vector<std::uint8_t> screen;
  long long cost = 0;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <typename Draw>
Outcome DrawOnto(const std::vector<std::uint8_t>& background, Draw&& draw) {
  Recorded().drawing_cost = 0;
  std::copy(background.begin(), background.end(), Machine().framebuffer.begin());
  // Both drawings start from colour 0, so a picture that sets no colour cannot inherit the one the
  // previous drawing left.
  SetColor(0);
  draw();
  // The cost is read before the line below, which would add its own.
  const long long cost = Recorded().drawing_cost;
  // The line covers the bottom right pixel with the current colour, which puts that colour into
  // the compared screen. It hides whatever the picture drew there, in both drawings alike.
  Line(kScreenWidth - 1, kScreenHeight - 1, kScreenWidth - 1, kScreenHeight - 1);
  Outcome outcome{{Machine().framebuffer.begin(), Machine().framebuffer.end()}, cost};
  return outcome;
}

// The picture decoder writes whole blocks and rows at once; whatever the record and wherever
// the picture lies, the screen, the colour left set and the cost must be those of the calls.
TEST_F(PictureTest, DrawsExactlyWhatTheKernelsCallsDraw) {
  std::mt19937 random(2024);
  // The widths lie on both sides of the 127-pixel segment limit and of the 640-pixel screen, so
  // rows end just before, at and just after these edges.
  const int widths[] = {1, 2, 15, 17, 127, 128, 129, 200, 512, 513, 514, 639, 640, 700};
  // The positions reach from wholly left of the screen to beyond its right edge. From column 32700
  // a wide picture passes 32767, the largest signed 16-bit number, as do rows starting at 32766.
  const int columns[] = {-700, -130, -1, 0, 1, 3, 126, 200, 383, 511, 600, 639, 640, 32700};
  const int rows[] = {-40, -3, 0, 7, 470, 478, 479, 480, 32766};
  std::vector<std::uint8_t> background(Machine().framebuffer.size());
  // The background is noise, so a pixel wrongly drawn in colour 0 or wrongly left alone is likely
  // to show.
  for (std::uint8_t& pixel : background) pixel = static_cast<std::uint8_t>(random() % 16);
  for (int round = 0; round < 1500; ++round) {
    const int width = widths[random() % std::size(widths)];
    const int height = 1 + static_cast<int>(random() % 12);
    const int x = columns[random() % std::size(columns)];
    const int y = rows[random() % std::size(rows)];
    const std::vector<std::uint8_t> record = RandomRecord(random, width, height);
    // A copy of exactly its size, so that the sanitizer sees any read past its end.
    const auto exact = std::make_unique<std::uint8_t[]>(std::max<std::size_t>(record.size(), 1));
    std::copy(record.begin(), record.end(), exact.get());
    const std::span<const std::uint8_t> bytes(exact.get(), record.size());
    // The reference and the decoder get the same bytes, position and background, so any difference
    // in the outcome comes from the drawing itself.
    const Outcome expected = DrawOnto(background, [&] { DrawRleByKernelCalls(x, y, bytes); });
    const Outcome drawn = DrawOnto(background, [&] { DrawRlePicture(x, y, bytes); });
    ASSERT_TRUE(drawn == expected)
        << "round " << round << ": width " << width << ", height " << height << " at " << x << ", "
        << y << ", " << record.size() << " bytes";
  }
}

}  // namespace
}  // namespace bivak::test
