// Palette files (16 records of 3 six-bit levels) and their transfer into the VGA's DAC.
#pragma once

#include <array>

#include "platform/base/dac_color.h"
#include "platform/base/short_string.h"

namespace bivak {

inline constexpr int kPaletteColors = 16;
inline constexpr int kPaletteFileSize = 48;

// The last palette read: record i of the file in entry i.
extern std::array<DacColor, kPaletteColors> PaletteTable;

// The palette file LoadPalette reads; set by the caller before each call.
extern ShortString PaletteName;

// Reads PaletteName and applies it; a missing file prints two lines and changes nothing,
// a short one ends the program with run-time error 100.
void LoadPalette();

// For i = 0..15: the DAC register that palette register i selects takes PaletteTable[i].
void ApplyPalette();

}  // namespace bivak
