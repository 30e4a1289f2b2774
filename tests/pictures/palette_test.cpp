// Palette files into the DAC: look-up through the palette registers, short and long files,
// a missing file.
#include <gtest/gtest.h>

#include <vector>

#include "pictures/palette.h"
#include "pictures/picture_store.h"
#include "platform/base/kamenicky.h"
#include "platform/graphics/vga_bios.h"
#include "platform/text/program.h"
#include "tests/pictures/picture_test_support.h"

namespace bivak::test {
namespace {

// 16 distinct colours: index i is (i, 2i + 1, 63 - i).
std::vector<std::uint8_t> PaletteBytes(std::size_t size) {
  // The first 48 bytes are sixteen red, green, blue triples: index 5 gives 5, 11, 58. No component
  // passes 63, so each fits the six bits of a DAC component.
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 16; ++i)
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(2 * i + 1),
                               static_cast<std::uint8_t>(63 - i)});
  // Sizes under 48 cut the triples short and larger ones append 63s: 47 loses the last blue, 300
  // gains 252 bytes.
  bytes.resize(size, 0x3F);
  return bytes;
}

bool SameColor(const DacColor& a, int r, int g, int b) {
  return a.red == r && a.green == g && a.blue == b;
}

TEST_F(PictureTest, EveryIndexShowsItsColourWhereverItsRegisterPoints) {
  WriteFile("P.PAL", PaletteBytes(48));
  const std::array<DacColor, 256> before = Machine().dac;
  PaletteName = "P.PAL"_k;
  LoadPalette();
  for (int i = 0; i < 16; ++i) {
    // The colour is looked for where the palette register points, not at the index itself: index 6
    // must put 6, 13, 57 into DAC 20.
    const int dac = GetPaletteRegister(static_cast<std::uint8_t>(i));
    EXPECT_TRUE(SameColor(Machine().dac[dac], i, 2 * i + 1, 63 - i)) << "index " << i;
  }
  // Register 6 selects DAC 20 and 8..15 select 56..63: DAC 6 and 8..15 keep their colours.
  EXPECT_EQ(GetPaletteRegister(6), 20);
  EXPECT_TRUE(SameColor(Machine().dac[6], before[6].red, before[6].green, before[6].blue));
  EXPECT_TRUE(SameColor(Machine().dac[9], before[9].red, before[9].green, before[9].blue));
  EXPECT_FALSE(Machine().blinking);
  EXPECT_EQ(Recorded().text, "");
}

TEST_F(PictureTest, ALongerFileGivesTheColoursOfItsFirst48Bytes) {
  WriteFile("EXACT.PAL", PaletteBytes(48));
  WriteFile("LONG.PAL", PaletteBytes(300));
  PaletteName = "EXACT.PAL"_k;
  LoadPalette();
  const std::array<DacColor, 256> exact = Machine().dac;
  // Without the reset the colours of the exact file would still be in the DAC, and a second load
  // that did nothing would pass.
  ResetMachine();
  PaletteName = "LONG.PAL"_k;
  LoadPalette();
  // The whole DAC is compared, so bytes past the 48th that spilled into any other entry would show
  // as well.
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(Machine().dac[i].red, exact[i].red) << i;
    EXPECT_EQ(Machine().dac[i].green, exact[i].green) << i;
    EXPECT_EQ(Machine().dac[i].blue, exact[i].blue) << i;
  }
}

TEST_F(PictureTest, AShortFileIsRunTimeError100WithNoColourChanged) {
  // The sizes cover an empty file, part of a colour, one whole colour, fifteen whole colours and a
  // file one byte short. Even the whole colours a short file holds must not reach the DAC.
  for (std::size_t size : {0u, 2u, 3u, 45u, 47u}) {
    ResetMachine();
    // The console text is compared whole below, so each size has to start with none.
    Recorded().text.clear();
    WriteFile("SHORT.PAL", PaletteBytes(size));
    const std::array<DacColor, 256> before = Machine().dac;
    PaletteName = "SHORT.PAL"_k;
    EXPECT_EQ(ExitCodeOf([] { LoadPalette(); }), kDosDiskRead) << size;
    for (int i = 0; i < 256; ++i)
      ASSERT_TRUE(SameColor(Machine().dac[i], before[i].red, before[i].green, before[i].blue))
          << "size " << size << ", DAC " << i;
    EXPECT_EQ(Recorded().text, "Runtime error 100\n") << size;
  }
}

TEST_F(PictureTest, AMissingFileWritesTwoLinesAndThePictureAfterItStillDraws) {
  // The size in the entry must match the record: OnePixelPicture makes ten bytes, five of header,
  // three before the row and two for the run.
  WriteFile("BIVAK.KTL", CatalogEntryBytes("DOT", 10));
  WriteFile("BIVAK.PIC", OnePixelPicture(5));
  const std::array<DacColor, 256> before = Machine().dac;
  PaletteName = "NONE.PAL"_k;
  LoadPalette();
  EXPECT_EQ(Recorded().text, "Nenalezen soubor palety.\nPožádejte autora o něj.\n");
  for (int i = 0; i < 256; ++i)
    ASSERT_TRUE(SameColor(Machine().dac[i], before[i].red, before[i].green, before[i].blue));

  CatalogName = "BIVAK.KTL"_k;
  StoreName = "BIVAK.PIC"_k;
  PictureX = 3;
  PictureY = 4;
  // The entry is stored as DOT and asked for as dot, so this also relies on the look-up ignoring
  // case.
  ShowPicture("dot"_k);
  EXPECT_EQ(Pixel(3, 4), 5);
}

}  // namespace
}  // namespace bivak::test
