// The one machine state of the process, its power-on values and its colours as 8-bit RGB.
#include "platform/machine/machine.h"

#include "platform/base/dos_colors.h"
#include "platform/machine/screen_record.h"

namespace bivak {

namespace {

// The VGA BIOS loads these 64 DAC colours at power-on, the EGA's 64 colours: bits 0-2 are
// blue, green and red at two thirds, bits 3-5 the same at one third.
constexpr DacColor EgaColor(int index) {
  const auto level = [index](int high_bit, int low_bit) {
    return static_cast<std::uint8_t>(((index >> high_bit) & 1) * 42 +
                                     ((index >> low_bit) & 1) * 21);
  };
  return DacColor{level(2, 5), level(1, 4), level(0, 3)};
}

constexpr std::array<std::uint8_t, 16> kPowerOnPaletteRegisters = {0,  1,  2,  3,  4,  5,  20, 7,
                                                                   56, 57, 58, 59, 60, 61, 62, 63};

MachineState& MachineStorage() {
  static MachineState* machine = new MachineState();  // lives until the process ends
  return *machine;
}

}  // namespace

MachineState& Machine() noexcept {
  return MachineStorage();
}

void SetVgaPowerOnColors(MachineState& machine) {
  machine.palette_registers = kPowerOnPaletteRegisters;
  for (int i = 0; i < 256; ++i) machine.dac[i] = i < 64 ? EgaColor(i) : DacColor{};
  machine.blinking = true;
}

void ResetMachine() {
  MachineState& machine = Machine();
  machine.text.fill(TextCell{});
  machine.cursor_column = 0;
  machine.cursor_row = 0;
  machine.text_attribute = 7;
  machine.graphics_mode = false;
  machine.framebuffer.fill(0);
  ForgetScreenWords();
  SetVgaPowerOnColors(machine);
  machine.keys = KeyQueue{};
  machine.clock_ms = 0;
  machine.speaker_hz = 0;
  ++machine.screen_version;
}

Rgb8 DacToRgb8(DacColor color) {
  const auto eight_bit = [](std::uint8_t level) {
    const int six_bit = level & 63;
    return static_cast<std::uint8_t>((six_bit * 255 + 31) / 63);
  };
  return Rgb8{eight_bit(color.red), eight_bit(color.green), eight_bit(color.blue)};
}

Rgb8 TextColorRgb(int color) {
  const DosColorEntry& entry = DosColorOf(color);
  return Rgb8{entry.red, entry.green, entry.blue};
}

}  // namespace bivak
