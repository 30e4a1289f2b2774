// The VGA BIOS colour services of video interrupt 10h.
#pragma once

#include <cstdint>

namespace bivak {

// AX = 1010h: DAC register `index` takes the colour (6-bit levels).
void SetDacRegister(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// AX = 1003h: attribute bit 7 blinks when on; off is intensity mode, nothing blinks.
void SetBlinking(bool on);

// AX = 1007h: the number of the DAC register that palette register `index` selects.
std::uint8_t GetPaletteRegister(std::uint8_t index);

}  // namespace bivak
