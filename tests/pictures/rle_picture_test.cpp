// Run-length pictures drawn from records: runs, literals, overshoot, clipping, short records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pictures/picture_store.h"
#include "tests/pictures/picture_test_support.h"

namespace bivak::testing_pictures {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A header of width w and height h (the fifth byte is not read, so it is set to junk).
Bytes Header(int w, int h) {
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

class RlePictureTest : public PictureTest, public ::testing::WithParamInterface<RleCase> {};

TEST_P(RlePictureTest, DrawsTheRowsItHolds) {
  const RleCase& c = GetParam();
  DrawRlePicture(c.x, c.y, c.record);
  EXPECT_EQ(Area(0, 0, 9, 2), c.area) << c.title;
}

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
  const Bytes record = Join({Header(127, 1), kRow, {0xFF, 6}});
  DrawRlePicture(0, 0, record);
  for (int x = 0; x < 127; ++x) ASSERT_EQ(Pixel(x, 0), 6) << x;
  EXPECT_EQ(Pixel(127, 0), 0);
}

TEST_F(PictureTest, LiteralByte7FhIsFollowedBy127Colours) {
  Bytes record = Join({Header(128, 1), kRow, {0x7F}});
  for (int k = 0; k < 127; ++k) record.push_back(static_cast<std::uint8_t>(1 + k % 15));
  record.insert(record.end(), {0x81, 0x0F});
  DrawRlePicture(0, 0, record);
  for (int x = 0; x < 127; ++x) ASSERT_EQ(Pixel(x, 0), 1 + x % 15) << x;
  EXPECT_EQ(Pixel(127, 0), 15);
  EXPECT_EQ(Pixel(128, 0), 0);
}

TEST_F(PictureTest, PictureAtTheBottomRightEdgeIsClipped) {
  const Bytes record = Join({Header(3, 2), kRow, {0x83, 7}, kRow, {0x83, 8}});
  DrawRlePicture(kScreenWidth - 2, kScreenHeight - 1, record);
  EXPECT_EQ(Area(kScreenWidth - 3, kScreenHeight - 2, kScreenWidth - 1, kScreenHeight - 1),
            "...\n.77\n");
}

}  // namespace
}  // namespace bivak::testing_pictures
