// The text screen as text for the page's text view: its 25 lines as UTF-8, each cell's
// attribute, the colours the 16 attribute colours show in now, and whether bit 7 blinks.
#include <emscripten.h>

#include <array>
#include <string>

#include "platform/base/kamenicky.h"
#include "platform/frontends/web/web_parts.h"

// clang-format off
EM_JS(void, bivak_web_text_screen, (const char* lines, const std::uint8_t* attributes, int cells,
                                    const std::uint8_t* colours, int blinking), {
  Module.bivakHost.textScreen(UTF8ToString(lines), HEAPU8.slice(attributes, attributes + cells),
                              HEAPU8.slice(colours, colours + 48), blinking !== 0);
});
// clang-format on

namespace bivak {

void ShowWebTextScreen(const MachineState& machine, std::string& shown) {
  std::string bytes;
  bytes.reserve(kTextRows * (kTextColumns + 1));
  std::array<std::uint8_t, kTextColumns * kTextRows> attributes{};
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = machine.text[row * kTextColumns + column];
      // A control byte shows as a blank: the page's text keeps no control characters.
      bytes +=
          static_cast<char>(cell.character < 32 || cell.character == 127 ? ' ' : cell.character);
      attributes[row * kTextColumns + column] = cell.attribute;
    }
    bytes += '\n';
  }
  std::array<std::uint8_t, 48> colours{};
  for (int index = 0; index < 16; ++index) {
    const Rgb8 colour = DacToRgb8(machine.dac[machine.palette_registers[index]]);
    colours[index * 3] = colour.red;
    colours[index * 3 + 1] = colour.green;
    colours[index * 3 + 2] = colour.blue;
  }
  std::string key = bytes;
  key.append(attributes.begin(), attributes.end());
  key.append(colours.begin(), colours.end());
  key += machine.blinking ? 'b' : 'i';
  if (key == shown) return;
  shown = std::move(key);
  const std::string lines = KamenickyToUtf8(bytes);
  bivak_web_text_screen(lines.c_str(), attributes.data(), static_cast<int>(attributes.size()),
                        colours.data(), machine.blinking ? 1 : 0);
}

}  // namespace bivak
