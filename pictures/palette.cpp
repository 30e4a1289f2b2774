// Palette files: 16 records of three 6-bit levels, read whole and then put into the DAC.
#include "pictures/palette.h"

#include "platform/base/kamenicky.h"
#include "platform/dos/dos_files.h"
#include "platform/graphics/vga_bios.h"
#include "platform/text/console.h"
#include "platform/translation/translation.h"

namespace bivak {

static_assert(sizeof(DacColor) == 3, "a palette record is three bytes");

std::array<DacColor, kPaletteColors> PaletteTable{};
ShortString PaletteName;

namespace {

constexpr int kPaletteRecordSize = 3;

// Closes the palette file on every way out, the run-time error's included.
struct PaletteFileCloser {
  DosFile& file;
  ~PaletteFileCloser() { CloseFile(file); }
};

}  // namespace

void ApplyPalette() {
  // The DAC register is looked up for every index, so index i shows entry i wherever its
  // palette register points.
  for (int i = 0; i < kPaletteColors; ++i) {
    const DacColor& color = PaletteTable[i];
    SetDacRegister(GetPaletteRegister(static_cast<std::uint8_t>(i)), color.red, color.green,
                   color.blue);
  }
}

void LoadPalette() {
  DosFile file;
  SetBlinking(false);
  if (OpenFileForReading(file, PaletteName, kPaletteRecordSize) != kDosOk) {
    WriteLine(Tr("Nenalezen soubor palety."_k));
    WriteLine(Tr("Požádejte autora o něj."_k));
    return;
  }
  PaletteFileCloser closer{file};
  // A missing record ends the program here, before any colour has changed.
  for (int i = 0; i < kPaletteColors; ++i) ReadRecordsOrFail(file, &PaletteTable[i], 1);
  ApplyPalette();
}

}  // namespace bivak
