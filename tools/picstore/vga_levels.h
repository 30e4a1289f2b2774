// The VGA's 6-bit colour levels and 8-bit ones, as the tools convert them for palette files.
#pragma once

#include <algorithm>
#include <cstdint>

namespace bivak::picstore {

// A 6-bit level as 8 bits; a level over 63, which the VGA never shows, counts as 63.
inline std::uint8_t EightBitLevel(std::uint8_t level) {
  return static_cast<std::uint8_t>((std::min<int>(level, 63) * 255 + 31) / 63);
}

// An 8-bit level as the nearest 6-bit one.
inline std::uint8_t SixBitLevel(std::uint8_t level) {
  return static_cast<std::uint8_t>((level * 63 + 127) / 255);
}

}  // namespace bivak::picstore
