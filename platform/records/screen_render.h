// The screen as a person sees it: text mode through the 8 x 16 glyphs and the 16 text colours,
// graphics mode through the palette registers and the DAC.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/machine/machine.h"

namespace bivak {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;
inline constexpr int kTextScreenWidth = kTextColumns * kGlyphWidth;  // 640
inline constexpr int kTextScreenHeight = kTextRows * kGlyphHeight;   // 400
// The text cursor: scan lines 13 and 14 of the 16 of a cell, as the VGA BIOS sets it.
inline constexpr int kCursorFirstLine = 13;
inline constexpr int kCursorLines = 2;

// The 16 rows of a character's 8 x 16 glyph; bit 7 of each row is the leftmost pixel.
std::span<const std::uint8_t, kGlyphHeight> TextGlyph(std::uint8_t character);

struct ScreenImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb8> pixels;  // row by row, width * height
};

// Renders the current screen. `blink_visible` says whether blinking text is shown at this
// instant (snapshots pass true).
void RenderScreen(const MachineState& machine, bool blink_visible, ScreenImage& image);

}  // namespace bivak
