// The 8 x 16 text-mode glyphs of the 256 Kamenický bytes, generated at build time from GNU
// Unifont by tools/glyphs. Row 0 is the top; bit 7 of a row is the leftmost pixel.
#pragma once

#include <array>
#include <cstdint>

namespace bivak {

extern const std::array<std::array<std::uint8_t, 16>, 256> kTextGlyphs;

}  // namespace bivak
