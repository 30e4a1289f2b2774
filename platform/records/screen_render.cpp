// The screen as a person sees it: text cells through the glyphs, or the framebuffer, both
// through the palette registers and the DAC as they are now.
#include "platform/records/screen_render.h"

#include "platform/records/text_glyphs.h"

namespace bivak {

std::span<const std::uint8_t, kGlyphHeight> TextGlyph(std::uint8_t character) {
  return std::span<const std::uint8_t, kGlyphHeight>(kTextGlyphs[character]);
}

namespace {

// The 16 colours selected by the palette registers, as 8-bit RGB.
std::array<Rgb8, 16> ShownColors(const MachineState& machine) {
  std::array<Rgb8, 16> colors{};
  for (int i = 0; i < 16; ++i) colors[i] = DacToRgb8(machine.dac[machine.palette_registers[i]]);
  return colors;
}

void RenderText(const MachineState& machine, bool blink_visible, ScreenImage& image) {
  const std::array<Rgb8, 16> colors = ShownColors(machine);
  image.width = kTextScreenWidth;
  image.height = kTextScreenHeight;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = machine.text[row * kTextColumns + column];
      const bool blinks = machine.blinking && (cell.attribute & 0x80);
      // With blinking off, bit 7 makes the background bright instead.
      const int background = machine.blinking ? (cell.attribute >> 4) & 7 : cell.attribute >> 4;
      const Rgb8 ink = colors[cell.attribute & 15];
      const Rgb8 paper = colors[background];
      const bool ink_shown = !blinks || blink_visible;
      const auto glyph = TextGlyph(cell.character);
      for (int y = 0; y < kGlyphHeight; ++y) {
        Rgb8* out = &image.pixels[(row * kGlyphHeight + y) * image.width + column * kGlyphWidth];
        for (int x = 0; x < kGlyphWidth; ++x)
          out[x] = (ink_shown && (glyph[y] & (0x80 >> x))) ? ink : paper;
      }
    }
  }
}

void RenderGraphics(const MachineState& machine, ScreenImage& image) {
  const std::array<Rgb8, 16> colors = ShownColors(machine);
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = colors[machine.framebuffer[i] & 15];
}

}  // namespace

void RenderScreen(const MachineState& machine, bool blink_visible, ScreenImage& image) {
  if (machine.graphics_mode)
    RenderGraphics(machine, image);
  else
    RenderText(machine, blink_visible, image);
}

}  // namespace bivak
