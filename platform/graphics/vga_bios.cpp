// The VGA BIOS colour services of video interrupt 10h over the machine's colour registers.
#include "platform/graphics/vga_bios.h"

#include "platform/machine/machine.h"

namespace bivak {

void SetDacRegister(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  MachineState& machine = Machine();
  // BX holds the register number; the DAC has 256, so only BL counts.
  machine.dac[static_cast<std::uint8_t>(index)] =
      DacColor{static_cast<std::uint8_t>(red & 63), static_cast<std::uint8_t>(green & 63),
               static_cast<std::uint8_t>(blue & 63)};
  ++machine.screen_version;
}

void SetBlinking(bool on) {
  MachineState& machine = Machine();
  machine.blinking = on;
  ++machine.screen_version;
}

std::uint8_t GetPaletteRegister(std::uint8_t index) {
  // The attribute controller has 16 palette registers; BL is taken modulo 16 as its index
  // port does with the low bits.
  return Machine().palette_registers[index & 15];
}

}  // namespace bivak
