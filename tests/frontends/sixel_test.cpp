// The sixel encoder's exact bytes, and the terminal replies that say sixel, size and keys.
#include <gtest/gtest.h>

#include <string>

#include "platform/frontends/sixel.h"
#include "platform/frontends/terminal_parts.h"

namespace bivak::test {
namespace {

TEST(SixelTest, EncodesBandsColoursAndRuns) {
  // 5 x 7: colour 1 along the top row, colour 2 at one pixel of the seventh row (the second
  // band), colour 0 elsewhere.
  IndexedPicture picture{5, 7, std::vector<std::uint8_t>(35, 0)};
  for (int x = 0; x < 5; ++x) picture.indices[x] = 1;
  picture.indices[6 * 5 + 1] = 2;
  std::array<Rgb8, 16> palette{};
  palette[1] = {255, 0, 0};
  palette[2] = {0, 128, 255};
  palette[15] = {255, 255, 255};

  std::string expected = "\x1bPq\"1;1;5;7#0;2;0;0;0#1;2;100;0;0#2;2;0;50;100";
  for (int i = 3; i < 15; ++i) expected += "#" + std::to_string(i) + ";2;0;0;0";
  expected += "#15;2;100;100;100";
  // Band 1: colour 0 in rows 2-6 (bits 1-5, '}') and colour 1 in row 1 ('@'), five times.
  expected += "#0!5}$#1!5@";
  // Band 2: one row; runs under four are written out; nothing after a colour's last pixel.
  expected += "-#0@?@@@$#2?@";
  expected += "\x1b\\";
  EXPECT_EQ(EncodeSixel(picture, palette), expected);
}

TEST(SixelTest, ScalesTheScreenToTheNearestPixel) {
  MachineState machine;
  machine.framebuffer.fill(0);
  // The right half of the screen in colour 9.
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = kScreenWidth / 2; x < kScreenWidth; ++x)
      machine.framebuffer[static_cast<std::size_t>(y) * kScreenWidth + x] = 9;
  const IndexedPicture small = ScaleScreen(machine, 4, 3);
  ASSERT_EQ(small.indices.size(), 12u);
  for (int y = 0; y < 3; ++y)
    EXPECT_EQ(
        std::vector<std::uint8_t>(small.indices.begin() + 4 * y, small.indices.begin() + 4 * y + 4),
        (std::vector<std::uint8_t>{0, 0, 9, 9}));
  EXPECT_EQ(ScaleScreen(machine, 1280, 960).indices[1279], 9);
}

TEST(SixelTest, RepliesOfTheTerminal) {
  struct Case {
    const char* bytes;
    bool answered, sixel;
    int width, height;
    const char* other;
  };
  const Case cases[] = {
      {"\x1b[?64;1;2;4;6;9;15;18;21;22c", true, true, 0, 0, ""},  // xterm with sixel
      {"\x1b[?65;4c", true, true, 0, 0, ""},
      {"\x1b[?62;1;2;6;9;15;22c", true, false, 0, 0, ""},  // no 4 among the features
      {"\x1b[?1;2c", true, false, 0, 0, ""},
      {"\x1b[?62;14;44c", true, false, 0, 0, ""},  // 14 and 44 are not 4
      {"\x1b[?4;6c", true, false, 0, 0, ""},       // the class, not a feature
      {"\x1b[4;600;800t\x1b[?62;4c", true, true, 800, 600, ""},
      // Keys typed around the replies stay, in order.
      {"ab\x1b[A\x1b[4;480;640t\x1b[?62;4cx", true, true, 640, 480, "ab\x1b[Ax"},
      {"\x1b[?62;4", false, false, 0, 0, "\x1b[?62;4"},  // cut off: not a reply
      {"\x1b[?62;4x", false, false, 0, 0, "\x1b[?62;4x"},
      {"\x1b[3;1;2t", false, false, 0, 0, "\x1b[3;1;2t"},  // not the size report
      {"", false, false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    const TerminalReplies replies = ParseTerminalReplies(c.bytes);
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(replies.answered, c.answered);
    EXPECT_EQ(replies.sixel, c.sixel);
    EXPECT_EQ(replies.pixel_width, c.width);
    EXPECT_EQ(replies.pixel_height, c.height);
    EXPECT_EQ(replies.other_bytes, c.other);
  }
}

// After the first whole picture, only the rows of cells that changed are sent, each placed at
// its cell; where the terminal did not tell its pixels, or the colours change, whole pictures.
TEST(SixelTest, OnlyTheChangedRowsOfCellsAreSent) {
  MachineState machine;
  SetVgaPowerOnColors(machine);
  machine.graphics_mode = true;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      machine.framebuffer[y * kScreenWidth + x] = static_cast<std::uint8_t>((x / 8 + y / 8) % 8);
  auto count = [](const std::string& out, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
    return n;
  };
  // 80 x 25 cells of 8 x 16 pixels: the picture is 512 x 384 from the cell (9, 1).
  TerminalSixelPicture sixel(640, 400, 80, 25);
  const std::string whole = sixel.Update(machine, 80, 25);
  EXPECT_NE(whole.find("\x1b[1;9H\x1bPq\"1;1;512;384"), std::string::npos);
  EXPECT_TRUE(sixel.Update(machine, 80, 25).empty());

  // A caption's letter at screen pixels (200..209, 250..259): picture pixels (160..167,
  // 200..207): the cells of row 12 (pixels 192..207) and column 20 (160..167), on the
  // terminal's cell (29, 13), sent 18 rows high, whole sixels.
  for (int y = 250; y < 260; ++y)
    for (int x = 200; x < 210; ++x) machine.framebuffer[y * kScreenWidth + x] = 15;
  const std::string letter = sixel.Update(machine, 80, 25);
  EXPECT_EQ(count(letter, "\x1bPq"), 1u) << letter;
  EXPECT_NE(letter.find("\x1b[13;29H\x1bPq\"1;1;8;18"), std::string::npos) << letter;
  EXPECT_LT(letter.size(), whole.size() / 20);

  // Two places far apart: two parts.
  machine.framebuffer[10 * kScreenWidth + 10] = 14;
  machine.framebuffer[470 * kScreenWidth + 630] = 14;
  EXPECT_EQ(count(sixel.Update(machine, 80, 25), "\x1bPq"), 2u);

  // New colours change every pixel: a whole picture.
  machine.dac[machine.palette_registers[1]] = {0, 0, 20};
  EXPECT_NE(sixel.Update(machine, 80, 25).find("\"1;1;512;384"), std::string::npos);

  // Cells of a guessed size: a part could land beside its place.
  TerminalSixelPicture guessed(0, 0, 80, 25);
  guessed.Update(machine, 80, 25);
  machine.framebuffer[10 * kScreenWidth + 10] = 2;
  EXPECT_NE(guessed.Update(machine, 80, 25).find("\"1;1;512;384"), std::string::npos);
}

}  // namespace
}  // namespace bivak::test
