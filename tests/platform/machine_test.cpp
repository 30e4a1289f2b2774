// Machine state and the small services: colours at power-on, the random generator, the
// speaker, the pause, and the rendered screen.
#include <gtest/gtest.h>

#include "platform/base/dos_colors.h"
#include "platform/base/random.h"
#include "platform/machine/machine.h"
#include "platform/records/screen_render.h"
#include "platform/sound/speaker.h"
#include "platform/text/timer.h"
#include "tests/support/fake_frontend.h"

namespace bivak::test {
namespace {

// These tests follow a colour from a text attribute or framebuffer value through the palette
// registers and the DAC to the 8-bit pixels of the rendered image, and check the random generator,
// speaker and clock beside it. Machine() is shared between tests, so those that read it first call
// ResetMachine or install the fake front-end. The random generator has its own state, which its
// test sets to zero before drawing. This operator lets whole colours be compared inside
// EXPECT_TRUE.
bool operator==(Rgb8 a, Rgb8 b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

TEST(Machine, PowerOnColoursAreTheVgaDefaults) {
  ResetMachine();
  const MachineState& machine = Machine();
  // The registers are not an identity map: colour 6 goes to DAC entry 20, and colours 8 to 15 go
  // to entries 56 to 63.
  const std::array<std::uint8_t, 16> registers = {0,  1,  2,  3,  4,  5,  20, 7,
                                                  56, 57, 58, 59, 60, 61, 62, 63};
  EXPECT_EQ(machine.palette_registers, registers);
  // DAC levels run from 0 to 63. Entry 20 has half the green of its red, which makes colour 6
  // brown.
  const struct {
    int index;
    DacColor color;
  } kDac[] = {{0, {0, 0, 0}},     {1, {0, 0, 42}},    {4, {42, 0, 0}},    {7, {42, 42, 42}},
              {20, {42, 21, 0}},  {56, {21, 21, 21}}, {57, {21, 21, 63}}, {62, {63, 63, 21}},
              {63, {63, 63, 63}}, {64, {0, 0, 0}}};
  for (const auto& c : kDac) {
    EXPECT_EQ(machine.dac[c.index].red, c.color.red) << c.index;
    EXPECT_EQ(machine.dac[c.index].green, c.color.green) << c.index;
    EXPECT_EQ(machine.dac[c.index].blue, c.color.blue) << c.index;
  }
  EXPECT_TRUE(machine.blinking);
}

TEST(Machine, DacLevelsBecomeEightBitRounded) {
  EXPECT_TRUE(DacToRgb8({0, 21, 42}) == (Rgb8{0, 85, 170}));
  // 32 * 255 / 63 is about 129.5 and becomes 130; cutting off the fraction would give 129.
  EXPECT_TRUE(DacToRgb8({63, 1, 32}) == (Rgb8{255, 4, 130}));
  EXPECT_TRUE(TextColorRgb(6) == (Rgb8{170, 85, 0}));    // brown, not dark yellow
  EXPECT_TRUE(TextColorRgb(12) == (Rgb8{255, 85, 85}));  // light red
  EXPECT_TRUE(TextColorRgb(15) == (Rgb8{255, 255, 255}));
}

// The colour table names what the VGA shows at power-on: the same 16 colours.
TEST(Machine, TheColourTableIsWhatTheVgaShowsAtPowerOn) {
  ResetMachine();
  const MachineState& machine = Machine();
  for (const DosColorEntry& entry : kDosColors) {
    // Colour 6, for example, selects register value 20, whose DAC entry {42, 21, 0} becomes {170,
    // 85, 0}.
    const Rgb8 shown = DacToRgb8(machine.dac[machine.palette_registers[entry.color]]);
    EXPECT_EQ(shown.red, entry.red) << entry.name;
    EXPECT_EQ(shown.green, entry.green) << entry.name;
    EXPECT_EQ(shown.blue, entry.blue) << entry.name;
  }
  // ANSI swaps the red and blue bits of the DOS numbers. DOS 12 is bright 4, so ANSI 90 + 1; DOS 6
  // becomes 30 + 3; DOS 1 becomes 40 + 4.
  EXPECT_EQ(AnsiForeground(kLightRed), 91);
  EXPECT_EQ(AnsiForeground(kBrown), 33);
  EXPECT_EQ(AnsiBackground(kBlue), 44);
}

// The queue holds 4096 entries in the order typed and drops what comes while it is full.
TEST(KeyQueue, Holds4096KeysAndDropsTheRest) {
  KeyQueue queue;
  for (int i = 0; i < 4096 + 10; ++i) queue.Push(static_cast<std::uint8_t>(1 + i % 200));
  ASSERT_EQ(queue.count, 4096);
  for (int i = 0; i < 4096; ++i) ASSERT_EQ(queue.Pop(), 1 + i % 200) << i;
  EXPECT_TRUE(queue.empty());
}

// An extended key is two entries: with room for one only it is dropped whole, and it is kept
// whole across the end of the ring.
TEST(KeyQueue, AnExtendedKeyIsKeptWholeOrNotAtAll) {
  KeyQueue queue;
  for (int i = 0; i < 4095; ++i) queue.Push('a');
  queue.PushExtended(72);
  ASSERT_EQ(queue.count, 4095);
  queue.Push('b');
  queue.Pop();
  queue.Pop();
  queue.PushExtended(72);
  ASSERT_EQ(queue.count, 4096);
  for (int i = 0; i < 4093; ++i) queue.Pop();
  EXPECT_EQ(queue.Pop(), 'b');
  EXPECT_EQ(queue.Pop(), 0);
  EXPECT_EQ(queue.Pop(), 72);
  EXPECT_TRUE(queue.empty());
}

TEST(Random, FirstDrawsFromTheZeroState) {
  RandomState() = 0;
  const int kExpected[] = {0, 6, 9, 6, 6, 7, 5, 3, 5, 6, 4, 6};
  for (int expected : kExpected) EXPECT_EQ(RandomBelow(10), expected);
  // Setting the state back restarts the same sequence. The next two draws only advance it, so
  // their results are dropped.
  RandomState() = 0;
  RandomBelow(10);
  RandomBelow(10);
  // The high 16 bits of this state are 2056, and 2056 mod 10 is the 6 expected as the second draw.
  EXPECT_EQ(RandomState(), 134775814u);
  // The high half is 56429, and mod 1000 that leaves 429. The state is above 2^31, so it must be
  // treated as unsigned.
  EXPECT_EQ(RandomBelow(1000), 429);  // state 3698175007: the high half wraps correctly
}

TEST(Speaker, LowAndRepeatedRequestsChangeNothing) {
  auto& frontend = InstallFakeFrontend();
  SpeakerOff();
  SpeakerOn(10);
  SpeakerOn(18);
  SpeakerOn(19);
  SpeakerOn(19);
  SpeakerOn(18);  // still 19
  SpeakerOn(20000);
  SpeakerOff();
  SpeakerOff();
  // Nine requests give three tones. Silence is told as 0 Hz, and a request too low to play leaves
  // the current tone sounding.
  EXPECT_EQ(frontend.tones, (std::vector<test::Tone>{{0, 19}, {0, 20000}, {0, 0}}));
  EXPECT_EQ(Machine().speaker_hz, 0);
}

TEST(Timer, PauseAdvancesTheClock) {
  InstallFakeFrontend();
  Pause(5);
  Pause(0);
  Pause(-3);
  Pause(7000);
  // Zero and negative pauses add nothing; counting the -3 would give 7002.
  EXPECT_EQ(Machine().clock_ms, 7005u);
}

class Render : public ::testing::Test {
 protected:
  void SetUp() override { InstallFakeFrontend(); }
  // `y` is a row of the whole image, so values below 16 stay in the top text row. Column 2, x 3, y
  // 8 is pixel 8 * 640 + 2 * 8 + 3 = 5139.
  Rgb8 PixelOfCell(const ScreenImage& image, int column, int x, int y) {
    return image.pixels[y * image.width + column * kGlyphWidth + x];
  }
};

TEST_F(Render, TextCellsThroughGlyphsAndColours) {
  Machine().text[0] = TextCell{0xDB, 0x0C};  // full block, light red
  Machine().text[1] = TextCell{0xDB, 0x8C};  // the same, blinking
  // A space has no ink, so its pixels show the background alone.
  Machine().text[2] = TextCell{' ', 0x90};   // blue background with bit 7
  ScreenImage image;
  RenderScreen(Machine(), true, image);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 400);
  EXPECT_TRUE(PixelOfCell(image, 0, 3, 8) == TextColorRgb(12));
  EXPECT_TRUE(PixelOfCell(image, 1, 3, 8) == TextColorRgb(12));
  EXPECT_TRUE(PixelOfCell(image, 2, 3, 8) == TextColorRgb(1));
  RenderScreen(Machine(), false, image);  // the blinking cell in its off phase
  EXPECT_TRUE(PixelOfCell(image, 0, 3, 8) == TextColorRgb(12));
  // In the off phase the character takes its background colour, here black, although the block
  // covers the whole cell.
  EXPECT_TRUE(PixelOfCell(image, 1, 3, 8) == TextColorRgb(0));
  Machine().blinking = false;  // intensity mode: bit 7 is a bright background
  RenderScreen(Machine(), false, image);
  EXPECT_TRUE(PixelOfCell(image, 1, 3, 8) == TextColorRgb(12));
  // Bit 7 now belongs to the background, so 0x90 gives colour 9 instead of 1, and the blink phase
  // no longer matters.
  EXPECT_TRUE(PixelOfCell(image, 2, 3, 8) == TextColorRgb(9));
}

TEST_F(Render, GraphicsThroughPaletteRegistersAndDac) {
  MachineState& machine = Machine();
  machine.graphics_mode = true;
  machine.framebuffer[0] = 3;
  machine.palette_registers[3] = 200;
  machine.dac[200] = DacColor{63, 0, 21};
  ScreenImage image;
  RenderScreen(machine, true, image);
  ASSERT_EQ(image.height, 480);
  // Value 3 selects register 3, which points to DAC entry 200, and {63, 0, 21} scales to {255, 0,
  // 85}. The neighbouring pixel still holds 0 and stays black.
  EXPECT_TRUE(image.pixels[0] == (Rgb8{255, 0, 85}));
  EXPECT_TRUE(image.pixels[1] == (Rgb8{0, 0, 0}));
}

TEST(Glyphs, LettersHaveInkAndTheSpaceHasNone) {
  // Each glyph row is a byte with one bit per pixel, so the sum of set bits is the inked area; a
  // full block gives 128.
  auto ink = [](std::uint8_t character) {
    int bits = 0;
    for (std::uint8_t row : TextGlyph(character)) bits += __builtin_popcount(row);
    return bits;
  };
  EXPECT_EQ(ink(' '), 0);
  EXPECT_EQ(ink(0xFF), 0);  // no-break space
  EXPECT_EQ(ink(0xDB), 8 * 16);
  // The letters are written as int so that the braced list has a single element type. Mixing char
  // and int would not compile.
  for (int c : {int{'A'}, int{'z'}, int{'0'}, 0x87, 0xA9, 0x01})
    EXPECT_GT(ink(static_cast<std::uint8_t>(c)), 10) << c;
  EXPECT_NE(ink('c'), ink(0x87));  // č has its caron
}

}  // namespace
}  // namespace bivak::test
