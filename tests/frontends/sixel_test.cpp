// The sixel encoder's exact bytes, and the terminal replies that say sixel, size and keys.
#include <gtest/gtest.h>

#include <string>

#include "platform/frontends/terminal/sixel.h"
#include "platform/frontends/terminal/terminal_parts.h"
#include "tests/frontends/sixel_terminal_model.h"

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

  // Registers only for the colours the picture has.
  std::string expected = "\x1bPq\"1;1;5;7#0;2;0;0;0#1;2;100;0;0#2;2;0;50;100";
  // Band 1: its commonest colour, 0, over the whole band ('~', six rows), then colour 1 over it
  // in row 1 ('@'), five times.
  expected += "#0!5~$#1!5@";
  // Band 2: one row, so colour 0 over it as '@'; runs under four are written out; nothing
  // after a colour's last pixel.
  expected += "-#0!5@$#2?@";
  expected += "\x1b\\";
  EXPECT_EQ(EncodeSixel(picture, palette), expected);
}

// Where the terminal has the 16 registers, the colours are numbered by the bands they are in,
// the most first, so that colours above 9 are selected in one digit; and a band that begins in
// the colour the band before ended in does not select it again.
TEST(SixelTest, NumbersColoursByTheirBandsAndCarriesTheLastOneOver) {
  // 4 x 12: band 1 colour 14 but for one pixel of colour 11, band 2 all colour 11.
  IndexedPicture picture{4, 12, std::vector<std::uint8_t>(48, 11)};
  for (int i = 0; i < 24; ++i) picture.indices[i] = 14;
  picture.indices[1] = 11;
  std::array<Rgb8, 16> palette{};
  palette[11] = {0, 255, 255};
  palette[14] = {255, 255, 0};
  EXPECT_EQ(EncodeSixel(picture, palette),
            "\x1bPq\"1;1;4;12#0;2;0;100;100#1;2;100;100;0#1!4~$#0?@-!4~\x1b\\");
}

// A terminal of fewer registers than the picture's colours gets the colours the picture has
// numbered from 0, the least used taking the register of the nearest.
TEST(SixelTest, KeepsToTheTerminalsColourRegisters) {
  IndexedPicture picture{6, 1, {9, 9, 9, 12, 12, 13}};
  std::array<Rgb8, 16> palette{};
  palette[9] = {0, 0, 255};
  palette[12] = {255, 0, 0};
  palette[13] = {250, 0, 10};
  // Painted from the right, each colour over the ones after it: the fewest bytes.
  EXPECT_EQ(EncodeSixel(picture, palette, 4),
            "\x1bPq\"1;1;6;1#0;2;0;0;100#1;2;100;0;0#2;2;98;0;4#2!6@$#1!5@$#0@@@\x1b\\");
  // Two registers: red and the red like it share one, in the red of the two most used.
  EXPECT_EQ(EncodeSixel(picture, palette, 2),
            "\x1bPq\"1;1;6;1#0;2;0;0;100#1;2;100;0;0#1!6@$#0@@@\x1b\\");
}

// Whatever order the colours of a band are painted in, and wherever one is painted over
// pixels of a colour that comes after it, every pixel ends in its own colour: a busy picture
// of all 16 colours in runs, fine strokes and noise, and with fewer registers than colours,
// each pixel in its colour or the one that took its register.
TEST(SixelTest, EveryPixelEndsInItsOwnColour) {
  IndexedPicture picture{97, 61, std::vector<std::uint8_t>(97 * 61)};
  std::uint32_t noise = 12345;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      noise = noise * 1103515245 + 12345;
      const int kind = (x / 20 + y / 13) % 3;
      picture.indices[std::size_t(y) * picture.width + x] =
          static_cast<std::uint8_t>(kind == 0   ? (x / 7) % 16
                                    : kind == 1 ? ((x + y) % 5 == 0 ? 14 : 2)
                                                : noise >> 28);
    }
  std::array<Rgb8, 16> palette{};
  for (int i = 0; i < 16; ++i)
    palette[i] = {static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(255 - i * 13),
                  static_cast<std::uint8_t>((i * 71) % 256)};
  auto shown_as = [](const Rgb8& c) {
    auto level = [](int v) { return std::uint32_t((v * 100 + 127) / 255 * 255 / 100); };
    return level(c.red) << 16 | level(c.green) << 8 | level(c.blue);
  };
  for (const int registers : {16, 6}) {
    SCOPED_TRACE(registers);
    test::SixelTerminalModel terminal(10, 8, 10, 10, 0, 0, registers);
    terminal.Show(EncodeSixel(picture, palette, registers));
    ASSERT_EQ(terminal.dropped(), 0);
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        const int index = picture.indices[std::size_t(y) * picture.width + x];
        const std::uint32_t shown = terminal.Pixel(x, y);
        if (registers == 16 && shown != shown_as(palette[index]) && wrong++ < 5)
          ADD_FAILURE() << "(" << x << ", " << y << ") not in colour " << index;
        // With fewer registers, a merged colour shows as one of the picture's colours.
        bool some_colour = false;
        for (const Rgb8& c : palette) some_colour = some_colour || shown == shown_as(c);
        if (!some_colour && wrong++ < 5) ADD_FAILURE() << "(" << x << ", " << y << ") blank";
      }
    EXPECT_EQ(wrong, 0);
  }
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
  // The colour reports: colour 255 and the background, ended by BEL or ST, 1 to 4 hex digits.
  const struct {
    const char* bytes;
    bool colour_256;
    int background;
    const char* other;
  } colour_cases[] = {
      {"\x1b]4;255;rgb:eeee/eeee/eeee\a\x1b]11;rgb:ffff/ffff/dddd\a", true, 1, ""},
      {"\x1b]11;rgb:00/00/00\x1b\\\x1b[?1;2c", false, 0, ""},
      {"\x1b]11;rgb:3/3/3\a", false, 0, ""},
      {"\x1b]11;rgb:e/f/f\a", false, 1, ""},
      {"\x1b]11;rgb:zz/00/00\a", false, -1, "\x1b]11;rgb:zz/00/00\a"},  // not hex
      {"\x1b]11;rgb:ffff", false, -1, "\x1b]11;rgb:ffff"},              // cut off
      {"\x1b]4;254;rgb:eeee/eeee/eeee\a", false, -1, "\x1b]4;254;rgb:eeee/eeee/eeee\a"},
  };
  // The sixel limits and the read-back of a 24-bit background, as xterm and others answer.
  const struct {
    const char* bytes;
    int width, height, registers;
    bool direct;
    const char* other;
  } limit_cases[] = {
      {"\x1b[?2;0;1000;880S\x1b[?2;0;1000;1000S\x1b[?1;0;1024S\x1b[?63;4c", 1000, 880, 1024, false,
       ""},
      {"\x1b[?2;3;0S\x1b[?1;2;0S", 0, 0, 0, false, ""},  // failures: nothing known
      {"\x1b[?1;0;16S\x1b[?2;0;800S", 0, 0, 16, false, ""},
      {"\x1bP1$r0;48:2::1:2:3m\x1b\\", 0, 0, 0, true, ""},
      {"\x1bP1$r48;2;1;2;3m\x1b\\", 0, 0, 0, true, ""},
      {"\x1bP1$r0;48:2:1:2:3m\x1b\\", 0, 0, 0, true, ""},
      {"\x1bP1$r0;48;5;16m\x1b\\", 0, 0, 0, false, ""},  // turned into one of 256
      {"\x1bP0$r\x1b\\", 0, 0, 0, false, ""},            // not understood
      {"\x1bP1$r0;48:2::1:2:3m", 0, 0, 0, false, "\x1bP1$r0;48:2::1:2:3m"},  // cut off
  };
  for (const auto& c : limit_cases) {
    const TerminalReplies replies = ParseTerminalReplies(c.bytes);
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(replies.sixel_max_width, c.width);
    EXPECT_EQ(replies.sixel_max_height, c.height);
    EXPECT_EQ(replies.colour_registers, c.registers);
    EXPECT_EQ(replies.direct_colour, c.direct);
    EXPECT_EQ(replies.other_bytes, c.other);
  }
  for (const auto& c : colour_cases) {
    const TerminalReplies replies = ParseTerminalReplies(c.bytes);
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    EXPECT_EQ(replies.colour_256, c.colour_256);
    EXPECT_EQ(replies.background, c.background);
    EXPECT_EQ(replies.other_bytes, c.other);
  }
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
  // 80 x 26 cells of 8 x 16 pixels, two rows left free: the picture is 512 x 384 from the
  // cell (9, 1).
  TerminalSixelPicture sixel(640, 416, 80, 26);
  const std::string whole = sixel.Update(machine, 80, 26);
  EXPECT_NE(whole.find("\x1b[1;9H\x1bPq\"1;1;512;384"), std::string::npos);
  EXPECT_TRUE(sixel.Update(machine, 80, 26).empty());

  // A caption's letter at screen pixels (200..209, 250..259): picture pixels (160..167,
  // 200..207): the cells of row 12 (pixels 192..207) and column 20 (160..167), on the
  // terminal's cell (29, 13), sent as the three rows of cells 12..14: 48 pixel rows, whole
  // cells and whole sixels of the picture's own.
  for (int y = 250; y < 260; ++y)
    for (int x = 200; x < 210; ++x) machine.framebuffer[y * kScreenWidth + x] = 15;
  const std::string letter = sixel.Update(machine, 80, 26);
  EXPECT_EQ(count(letter, "\x1bPq"), 1u) << letter;
  EXPECT_NE(letter.find("\x1b[13;29H\x1bPq\"1;1;8;48"), std::string::npos) << letter;
  EXPECT_LT(letter.size(), whole.size() / 20);

  // Two places far apart: two parts.
  machine.framebuffer[10 * kScreenWidth + 10] = 14;
  machine.framebuffer[470 * kScreenWidth + 630] = 14;
  EXPECT_EQ(count(sixel.Update(machine, 80, 26), "\x1bPq"), 2u);

  // New colours change every pixel: a whole picture.
  machine.dac[machine.palette_registers[1]] = {0, 0, 20};
  EXPECT_NE(sixel.Update(machine, 80, 26).find("\"1;1;512;384"), std::string::npos);

  // Cells of a guessed size: a part could land beside its place.
  TerminalSixelPicture guessed(0, 0, 80, 26);
  guessed.Update(machine, 80, 26);
  machine.framebuffer[10 * kScreenWidth + 10] = 2;
  EXPECT_NE(guessed.Update(machine, 80, 26).find("\"1;1;512;384"), std::string::npos);
}

}  // namespace
}  // namespace bivak::test
